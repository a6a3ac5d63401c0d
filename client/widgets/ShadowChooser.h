// The horizontal ten-value scroll bar that picks the user's shadow, with the chosen silhouette
// shown beside it (at 55, 168 of its panel).
#pragma once

#include <cstdint>

#include "client/widgets/ScrollBar.h"

class View;

class ShadowChooser : public ScrollBar {
public:
    static constexpr std::int32_t kPictureX = 55;
    static constexpr std::int32_t kPictureY = 168;
    static constexpr std::int32_t kPicturePriority = 5;

    ShadowChooser();
    ~ShadowChooser() override;

    // The bar's Init, enabled, then the picture view (made on first use).
    void Init() override;
    // Bar and picture; hiding leaves the picture alone.
    void Show() override;
    void Hide() override;

    std::int32_t GetCount() const override { return 10; }
    std::int32_t GetVisibleCount() const override { return 1; }
    // Clamped to 0-9.
    void Scroll(std::int32_t towardsStart, std::int32_t steps) override;
    // Stores the value, shows its picture and moves the thumb there.
    void SetValue(std::int32_t value) override;

    // 10 becomes 6. A value outside 0-10 (a record's "no shadow", 255 or -1 as a signed byte)
    // is kept as it is, so an unchanged chooser gives it back: no picture shows and the thumb
    // stands at the start; the arrows then go on from 0.
    void SetShadow(std::int32_t shadow);
    std::int32_t GetShadow() const { return value_; }
    View* GetPictureView() const;

private:
    ScreenObject* picture_ = nullptr;
    std::int32_t value_ = 0;
};
