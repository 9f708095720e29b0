#pragma once

namespace kelvane {

// The menus change a volume by whole tenths. Each step starts from the tenth
// nearest the volume and lands on an exact tenth within 0 to 1, so that
// repeated steps never drift below the tenth a knob shows.
float StepVolume(float volume, int tenths);

}  // namespace kelvane
