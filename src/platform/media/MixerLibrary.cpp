/*
 * Loads SDL2_mixer's functions at run time; callers must handle nullptr.
 */
#include "platform/media/MixerLibrary.h"

#include "platform/io/SharedLibrary.h"

namespace platform::media {

const MixerLibrary* MixerLibrary::get() { return loadLibrary<MixerLibrary>(SONAME, "silent audio output"); }

}  // namespace platform::media
