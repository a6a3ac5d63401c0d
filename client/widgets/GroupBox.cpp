/*
 * Builds a group frame out of three separate screen objects: an outline, a filled box and a
 * caption label. The setters store their value and pass it on to whichever parts exist, so they
 * work before and after Init, which creates the parts, lays them out and then applies the stored
 * values. The panel owns the parts and may delete one at any time, which is why each use tests the
 * pointer first.
 */
#include "client/widgets/GroupBox.h"

#include <algorithm>
#include <cstring>

#include "client/objects/ClientTextLabel.h"
#include "client/objects/FilledBox.h"
#include "engine/core/Memory.h"
#include "engine/text/TextLabel.h"

namespace {

constexpr std::int32_t kCaptionLeft = 10;
constexpr std::int32_t kCaptionRaise = 5;

// Creates the part only when its slot is empty, so a repeated Init reuses the parts it has. The
// part is told its slot so that its deletion can clear the pointer there.
template <class T>
T* MakePart(ScreenObject** slot) {
    if (!*slot) {
        auto* part = new T;
        *slot = part;
        if (part) part->SetOwnerSlot(slot);
    }
    return static_cast<T*>(*slot);
}

}  // namespace

GroupBox::~GroupBox() {
    MemFree(caption_);
    // The parts stay with the panel; they no longer report to this group.
    for (ScreenObject* part : {frame_, fill_, label_})
        if (part) part->SetOwnerSlot(nullptr);
}

FilledBox* GroupBox::GetFramePart() const { return static_cast<FilledBox*>(frame_); }

FilledBox* GroupBox::GetFillPart() const { return static_cast<FilledBox*>(fill_); }

ClientTextLabel* GroupBox::GetCaptionLabel() const { return static_cast<ClientTextLabel*>(label_); }

void GroupBox::Init() {
    ScreenObject::Init();
    FilledBox* frame = MakePart<FilledBox>(&frame_);
    FilledBox* fill = MakePart<FilledBox>(&fill_);
    ClientTextLabel* label = MakePart<ClientTextLabel>(&label_);
    for (ScreenObject* part : {frame_, fill_, label_})
        if (part) part->SetPanel(panel_);
    // Both boxes are one pixel smaller than the group because they are offset by one. A group of
    // 100 by 50 at (20, 30) has the outline at (20, 30) and the fill at (21, 31), each 99 by 49,
    // which together span the full rectangle.
    const std::int32_t width = GetWidth() - 1;
    const std::int32_t height = GetHeight() - 1;
    if (frame) {
        frame->MoveTo(left_, top_);
        frame->SetSize(width, height);
        frame->Init();
    }
    if (fill) {
        fill->MoveTo(left_ + 1, top_ + 1);
        fill->SetSize(width, height);
        fill->Init();
    }
    if (label) {
        label->MoveTo(left_ + kCaptionLeft, top_ - kCaptionRaise);
        // The font first, so the caption is measured in it.
        if (captionFont_ != -1) label->SetFont(captionFont_);
        SizeCaption();
        label->SetBackColor(back_);
        label->SetAlignment(kAlignCentre | kAlignTop);
        label->Init();
    }
    // Colours and priority set before Init had no parts to reach, so the stored values are sent
    // again now.
    SetBackColor(back_);
    SetFrameColor(frameColour_);
    SetHighlightColor(highlight_);
    SetPriority(priority_);
    // A group shown before Init had no parts to show, so Show is repeated for them.
    if (IsVisible()) Show();
}

void GroupBox::SizeCaption() {
    ClientTextLabel* label = GetCaptionLabel();
    if (!label || !caption_) return;
    label->SetText(caption_);
    // The text must be set before it is measured. In a group 100 wide, a line of 60 gives 68,
    // while a line of 90 is cut to 85; starting 10 pixels in, that label ends 5 pixels short of
    // the right edge.
    label->SetWidth(std::min(label->GetLineWidth() + 8, GetWidth() - 15));
    label->SetHeight(label->GetLineHeight() + 1);
}

void GroupBox::SetPriority(std::int32_t priority) {
    ScreenObject::SetPriority(priority);
    if (frame_) frame_->SetPriority(priority + 1);
    if (fill_) fill_->SetPriority(priority);
    if (label_) label_->SetPriority(priority + 2);
}

void GroupBox::Show() {
    ScreenObject::Show();
    if (frame_) frame_->Show();
    if (fill_) fill_->Show();
    if (label_ && caption_) label_->Show();
}

void GroupBox::Hide() {
    ScreenObject::Hide();
    for (ScreenObject* part : {frame_, fill_, label_})
        if (part) part->Hide();
}

void GroupBox::SetBackColor(std::uint8_t colour) {
    back_ = colour;
    if (FilledBox* fill = GetFillPart()) fill->SetFillColor(colour);
    if (ClientTextLabel* label = GetCaptionLabel()) label->SetBackColor(colour);
}

void GroupBox::SetFrameColor(std::uint8_t colour) {
    frameColour_ = colour;
    if (FilledBox* frame = GetFramePart()) {
        frame->SetFrameColor(colour);
        // The outline gets no fill, so it does not cover the box that carries the back colour.
        frame->SetFillColor(0);
    }
}

void GroupBox::SetHighlightColor(std::uint8_t colour) {
    highlight_ = colour;
    if (FilledBox* fill = GetFillPart()) {
        fill->SetFrameColor(colour);
        fill->SetFillColor(back_);
    }
}

void GroupBox::SetCaption(const char* text) {
    // The old copy is freed before the new text is read, so text must not be the pointer from
    // GetCaptionText. If the allocation fails, the group is left without a caption.
    MemFree(caption_);
    caption_ = nullptr;
    if (text) {
        const std::size_t length = std::strlen(text) + 1;
        caption_ = static_cast<char*>(MemAlloc(length));
        if (caption_) std::memcpy(caption_, text, length);
    }
    ClientTextLabel* label = GetCaptionLabel();
    if (!label) return;
    if (caption_) {
        SizeCaption();
    } else {
        label->SetText(nullptr);
        label->Hide();
    }
}

void GroupBox::SetCaptionFont(std::int32_t font) {
    captionFont_ = font;
    if (ClientTextLabel* label = GetCaptionLabel()) {
        // With -1 the label keeps whatever font it has at that moment.
        if (font != -1) label->SetFont(font);
        SizeCaption();
    }
}
