// A picture from a "TEX " resource: loops of cels whose rows stay run-length compressed and are
// decoded inside every blit. It presents itself as a picture (type 1) to the library's cache.
#pragma once

#include "engine/graphics/Picture.h"
#include "engine/graphics/TextureFormat.h"

class FramedPicture : public Picture {
public:
    // Without the resource, or with a damaged one, the picture has no data. With makePalette the
    // resource's colours become the system palette.
    FramedPicture(int id, ResourceLibrary* library, bool makePalette);
    ~FramedPicture() override;

    std::uint8_t PixelAt(int x, int y) override;
    void CopyRows(const RowCopy& copy) override;
    // Out-of-range loops and cels are ignored.
    void SelectCel(int cel) override;
    void SelectLoop(int loop) override;
    int LoopCount() override;
    int CelCount() override;

    int CurrentLoop() const { return loop_; }
    int CurrentCel() const { return cel_; }
    // The cel's four values kept with it; null when there is no current cel.
    const TextureCel* Cel() const { return current_; }
    // The box for a row that cannot be decoded was shown.
    bool DecodeFailureReported() const { return failureShown_; }

private:
    void UseCel(const TextureCel* cel);
    void ReportFailure();

    const TextureCel* current_ = nullptr;
    TextureTable table_;
    int loop_ = 0;
    int cel_ = 0;
    bool failureShown_ = false;
};
