#pragma once
#include "synth/Instrument.h"
#include "synth/Tokens.h"

namespace synth {

// Reads "instrument NAME WAVEFORM setting=value ...". The settings and their
// meaning are listed in content/sound/README.md.
Instrument ReadInstrument(const Line& line);

}  // namespace synth
