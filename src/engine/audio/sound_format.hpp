// The one form in which the build bakes sounds: 16-bit stereo WAV with the plain header. It is also the form that the
// mixer works in, so playing a clip needs no decoding.
#pragma once

namespace orb::SoundFormat {

constexpr int rate = 44100;
constexpr int channels = 2;
constexpr int bytesPerFrame = channels * 2;
constexpr int headerBytes = 44;

}  // namespace orb::SoundFormat
