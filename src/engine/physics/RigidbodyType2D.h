#pragma once

namespace engine {

// Dynamic bodies are moved by their velocity and pushed by collisions;
// kinematic ones follow their velocity and push others but nothing pushes
// them; static ones stay where code puts them.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

}  // namespace engine
