#pragma once

/// The metrics of a family of buttons, and the few rules that go with them.
struct ButtonSkin
{
    int gap;
    int paddingLeft;
    int paddingRight;
    int paddingTop;
    int paddingBottom;
    int defaultWidth;
    int defaultHeight;
    bool wraps = false;
    /// The icon is an arrow to the next crumb, so the selected crumb has none.
    bool crumb = false;
    /// 0 for no limit.
    int maxWidth = 0;
};

/// Every button skin. Those with equal metrics differ in the face that their styles give them.
namespace ButtonSkins {
inline constexpr ButtonSkin DefaultButtonSkin{10, 10, 10, 10, 10, 62, 43};
inline constexpr ButtonSkin TextInputButtonSkin{10, 0, 0, 10, 10, 62, 40};
inline constexpr ButtonSkin IconButtonSkin{10, 2, 2, 2, 2, 20, 20};
inline constexpr ButtonSkin BigGapButtonSkin{23, 13, 10, 10, 11, 62, 43, true};
inline constexpr ButtonSkin DefaultSmallButtonSkin{8, 10, 10, 10, 10, 62, 34};
inline constexpr ButtonSkin DefaultBigButtonSkin{5, 10, 10, 10, 10, 62, 63};
inline constexpr ButtonSkin DefaultButtonBarButtonSkin{7, 5, 5, 10, 10, 62, 30};
inline constexpr ButtonSkin CrumbsButtonSkin{6, 5, 0, 10, 10, 62, 30, false, true, 205};
inline constexpr ButtonSkin LabelButtonSkin{4, 8, 8, 10, 10, 21, 50};
inline constexpr ButtonSkin ColorImmutableButtonSkin = DefaultButtonSkin;
inline constexpr ButtonSkin ColorImmutableIconButtonSkin = IconButtonSkin;
inline constexpr ButtonSkin NavigationToggleButtonSkin = ColorImmutableButtonSkin;
inline constexpr ButtonSkin GridButtonBarButton = DefaultButtonBarButtonSkin;
} // namespace ButtonSkins
