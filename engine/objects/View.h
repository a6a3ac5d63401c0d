// A screen object that draws one loop and cel of a picture resource into its rectangle. A view
// id may name a placement record ("CW  ") that gives position, size and picture, or the picture
// itself.
#pragma once

#include <cstdint>

#include "engine/objects/ScreenObject.h"

class Picture;
class ResourceLibrary;

class View : public ScreenObject {
public:
    View();
    // Gives the picture back to its library.
    ~View() override;

    // Joins the panel, then loads placement record and picture and clamps loop and cel.
    void Init() override;
    void Hide() override;
    void Show() override;
    // Copies the clipped part of the current cel into the panel window's back buffer, leaving
    // colour 0 out.
    void Draw(const RECT& clip) override;
    // The drawing rectangle follows the object.
    void MoveTo(std::int32_t x, std::int32_t y) override;
    // Inside the rectangle; with the mask flag only over a pixel of the cel that is not 0.
    std::int32_t ContainsPoint(std::int32_t x, std::int32_t y) const override;

    // A changed id on an initialised view reloads it.
    void SetView(std::int32_t id);
    std::int32_t GetView() const { return viewId_; }
    // Clamped to the picture's cels once the view is initialised.
    void SetCel(std::int32_t cel);
    std::int32_t GetCel() const { return cel_; }
    std::int32_t GetLastCel() const { return lastCel_; }
    // Set by owners before Init or a draw.
    void SetLoop(std::int32_t loop) { loop_ = loop; }
    std::int32_t GetLoop() const { return loop_; }
    std::int32_t GetLastLoop() const { return lastLoop_; }

    // Null: the application's default library.
    void SetLibrary(ResourceLibrary* library);
    ResourceLibrary* GetLibrary() const { return library_; }
    Picture* GetPicture() const { return picture_; }
    const RECT& DrawRect() const { return drawRect_; }

    // The client's blend value (255 copies) and its pixel-exact hit test.
    void SetAlpha(std::uint8_t alpha);
    std::uint8_t GetAlpha() const { return alpha_; }
    void SetMaskHitTest(bool on) { maskHitTest_ = on; }

protected:
    // Marks a rectangle dirty when the view is initialised and (in the main program) its panel
    // is shown.
    void MarkDirtyIfPanelShown(const RECT& rect) const;
    // Gives the held picture back to the library.
    void ReleasePicture();

    ResourceLibrary* library_ = nullptr;
    std::uint16_t viewId_ = 0;
    std::int32_t loop_ = 0;
    std::int32_t cel_ = 0;
    Picture* picture_ = nullptr;
    RECT drawRect_ = {0, 0, 0, 0};
    std::int32_t lastLoop_ = 0;
    std::int32_t lastCel_ = 0;
    std::uint8_t alpha_ = 255;
    bool maskHitTest_ = false;
};
