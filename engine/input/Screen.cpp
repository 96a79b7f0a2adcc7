/*
 * Holds the screen's size and safe area, and derives the orientation from the size: a square
 * screen counts as landscape.
 */
#include "engine/input/Screen.h"

namespace engine {

Rect Screen::safeArea() {
    if (S().hasSafeArea) return S().safeArea;
    return {0.0f, 0.0f, static_cast<float>(S().width), static_cast<float>(S().height)};
}

ScreenOrientation Screen::orientation() {
    return S().width >= S().height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetSize(int width, int height) {
    S().width = width;
    S().height = height;
    // A safe area belongs to the old size, so SetSafeArea has to come after SetSize.
    S().hasSafeArea = false;
}

void Screen::SetSafeArea(Rect area) {
    S().safeArea = area;
    S().hasSafeArea = true;
}

}  // namespace engine
