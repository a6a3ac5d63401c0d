// How a program draws: the main program's way is in force until a program sets its own.
#pragma once

struct GraphicsOptions {
    // The system palette's preparation gamma-corrects entries 10 to 245 (main program); the
    // client's pictures correct themselves instead.
    bool gammaInPalette;
    // A texture picture gamma-corrects all 256 colours of its own palette (main program), or only
    // entries 10 to 245 (client).
    bool gammaWholeTexturePalette;
    // The inverse colour table is built only on an 8-bit display, and its time is traced (client).
    bool inverseTableOn8BitOnly;
    // 24-bit pictures are converted to 8 bits through the inverse table before they are drawn
    // (the client on Win32s with an 8-bit display).
    bool convert24To8;
    // Shows "Texture decompression failed!"; null: a task-modal box captioned "Error".
    void (*showTextureError)();
};

const GraphicsOptions& ZarnGraphicsOptions();
const GraphicsOptions& VelkinGraphicsOptions();

void SetGraphicsOptions(const GraphicsOptions& options);
const GraphicsOptions& CurrentGraphicsOptions();
// Bits per pixel of new back buffers: 24 with the client's "Use24BitColor", else 8.
int BackBufferBits();
