// Faces built without OpenAL (the headless build): there is no OpenAL device to open, and the
// caller falls back to the null device.
#include "platform/audio/audio.h"

namespace smash::audio {

std::unique_ptr<Device> makeOpenALDevice() { return nullptr; }

}  // namespace smash::audio
