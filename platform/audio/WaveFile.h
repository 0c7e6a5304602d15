#pragma once
// WaveFile: a look at a WAV file's chunks before it is played. The mixer
// plays a file cut short or with a damaged header without a word (the part
// that is there, or silence); this says what is wrong, so it can be warned
// about, naming the file.
#include <string>

namespace engine {

// "" for a sound file whose RIFF chunks add up (a "WAVE" form with a "fmt "
// chunk and a "data" chunk that fit inside the file); otherwise what is
// wrong with it.
std::string WaveFileProblem(const std::string& path);

}  // namespace engine
