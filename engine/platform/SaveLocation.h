#pragma once

namespace Engine
{

// Where keyed saves and loads of a SaveStore go.
enum class SaveLocation
{
    File,  // straight to and from the file on disk
    Cache, // the store's in-memory copy; the file changes only when the cache is stored
};

} // namespace Engine
