#pragma once
#include <cstddef>
#include <span>

#include "synth/Instrument.h"
#include "synth/Score.h"

namespace synth {

// The first sample a note sounds at.
std::size_t StartSample(const Note& note);

// Samples from the note's start until its release has died away.
std::size_t SoundingSamples(const Instrument& instrument, const Note& note);

// Adds the note into `dry`, and into `send` scaled by the instrument's echo send.
// Both buffers start at the piece's first sample and must hold the whole note.
void RenderNote(const Instrument& instrument, const Note& note, std::span<float> dry, std::span<float> send);

}  // namespace synth
