#pragma once

namespace synth {

// Attack rises linearly; decay and release fall along a quadratic curve, which
// sounds like a struck or plucked string yet still ends at an exact time.
struct Adsr {
  double attack = 0.002;  // seconds
  double decay = 0.0;     // seconds
  double sustain = 1.0;   // level 0..1 held while the key is down
  double release = 0.03;  // seconds after the key is let go
};

// Level at `time` seconds after the key went down; the key is let go at `gate`.
double EnvelopeLevel(const Adsr& envelope, double time, double gate);

// The moment the level reaches zero for good.
double EnvelopeEnd(const Adsr& envelope, double gate);

}  // namespace synth
