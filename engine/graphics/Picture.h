// A picture from a "BTMP" resource (or a blank one), drawn into a window with SetDIBitsToDevice.
#pragma once

#include "engine/graphics/Bitmap.h"

class DisplayWindow;

class Picture : public Bitmap {
public:
    // Loads the "BTMP" resource; without it (or when it is damaged) the picture is empty. With
    // makePalette its colours become the application's system palette. Pixels are mapped to the
    // system palette's entries of the same colour.
    Picture(int id, ResourceLibrary* library, bool makePalette);
    // A blank picture (back buffers); bits 8 or 24.
    Picture(int width, int height, int bits);
    ~Picture() override = default;

    // The pixel block (null without pixels).
    void* Data() override;
    std::uint8_t* Pixels() { return pixels_; }

    // Copies the source rectangle to the destination rectangle of the window's view, into the
    // paint DC while a paint is handled, else into the window's own DC.
    void DrawToWindow(DisplayWindow* window, const RECT& destination, const RECT& source);
    void DrawToWindow(HDC windowDC, const RECT& view, const RECT& destination, const RECT& source) override;

    virtual void SelectCel(int cel);
    virtual void SelectLoop(int loop);
    virtual int LoopCount();
    virtual int CelCount();

    // The colours of the draw header's colour table become the system palette (a new palette
    // object, type 4 id 0, of the default library) and are realised.
    void MakeSystemPalette();

protected:
    // A handle of another type (texture pictures).
    Picture(int type, int id, ResourceLibrary* library);

private:
    void LoadBtmp(bool makePalette);
};
