#include "engine/input/Screen.h"

namespace engine {

Rect Screen::safeArea() {
    if (s_hasSafeArea) return s_safeArea;
    return {0.0f, 0.0f, static_cast<float>(s_width), static_cast<float>(s_height)};
}

ScreenOrientation Screen::orientation() {
    return s_width >= s_height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetSize(int width, int height) {
    s_width = width;
    s_height = height;
    s_hasSafeArea = false;
}

void Screen::SetSafeArea(Rect area) {
    s_safeArea = area;
    s_hasSafeArea = true;
}

}  // namespace engine
