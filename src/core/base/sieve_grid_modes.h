// The two mode settings of a sieve-type grid: the Sieve page's grid and the
// Hydrometer page's sieve grid each keep theirs in "Quarnix.ini"; the
// Asphalt page's gradation grid always uses the defaults.
#pragma once

namespace qx {

struct SieveGridModes {
  bool cumulative = false;  // Mass Retained holds cumulative masses (key "cummulative")
  bool calculate = true;    // % Passing is computed, else typed by the user (key "calculate")
  friend bool operator==(const SieveGridModes&, const SieveGridModes&) = default;
};

}  // namespace qx
