#pragma once

#include <string>

// Where this kind of device looks for ring tones.
std::u16string ring_tone_folder();
