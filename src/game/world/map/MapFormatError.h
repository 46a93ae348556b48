#pragma once
#include <stdexcept>
#include <string>

namespace App::scripts::Map {

// A problem in a map or tileset file, phrased for the person who drew it:
// "world.tmj: layer 'Gimmicks': object 'Rock00' (id 7): missing property 'states'".
// Thrown inside the loader only; LoadTileMap turns it into its error text.
class MapFormatError : public std::runtime_error {
 public:
  MapFormatError(const std::string& where, const std::string& problem) : std::runtime_error(where + ": " + problem) {}
};

}  // namespace App::scripts::Map
