#pragma once
#include <SDL_mixer.h>

namespace platform::media {

// The SDL2_mixer functions the audio engine calls, opened when the engine opens its output. The header gives
// the types and constants; its error text is SDL's own (Mix_GetError is SDL_GetError).
struct MixerLibrary {
  static constexpr const char* SONAME = "libSDL2_mixer-2.0.so.0";

  decltype(&::Mix_Init) Init = nullptr;
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_ChannelFinished) ChannelFinished = nullptr;
  decltype(&::Mix_HookMusicFinished) HookMusicFinished = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&::Mix_Volume) Volume = nullptr;
  decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;
  decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&::Mix_FadeInMusicPos) FadeInMusicPos = nullptr;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_LoadMUS_RW) LoadMUS_RW = nullptr;
  decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&::Mix_MusicDuration) MusicDuration = nullptr;
  decltype(&::Mix_GetMusicPosition) GetMusicPosition = nullptr;

  template <class F>
  void symbols(F&& f) {
    f(Init, "Mix_Init");
    f(OpenAudio, "Mix_OpenAudio");
    f(CloseAudio, "Mix_CloseAudio");
    f(QuerySpec, "Mix_QuerySpec");
    f(AllocateChannels, "Mix_AllocateChannels");
    f(ChannelFinished, "Mix_ChannelFinished");
    f(HookMusicFinished, "Mix_HookMusicFinished");
    f(HaltChannel, "Mix_HaltChannel");
    f(HaltMusic, "Mix_HaltMusic");
    f(Volume, "Mix_Volume");
    f(VolumeMusic, "Mix_VolumeMusic");
    f(PlayChannel, "Mix_PlayChannel");
    f(PlayMusic, "Mix_PlayMusic");
    f(FadeInMusicPos, "Mix_FadeInMusicPos");
    f(LoadWAV_RW, "Mix_LoadWAV_RW");
    f(QuickLoad_RAW, "Mix_QuickLoad_RAW");
    f(FreeChunk, "Mix_FreeChunk");
    f(LoadMUS_RW, "Mix_LoadMUS_RW");
    f(FreeMusic, "Mix_FreeMusic");
    f(MusicDuration, "Mix_MusicDuration");
    f(GetMusicPosition, "Mix_GetMusicPosition");
  }

  // The process's SDL2_mixer, opened on the first call; nullptr, logged once, when it cannot be.
  static const MixerLibrary* get();
};

}  // namespace platform::media
