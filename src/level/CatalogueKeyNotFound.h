#pragma once

#include <stdexcept>
#include <string>

// A catalogue lookup with a key that its map lacks: a text that names no kind, a kind without an entry, a
// goal id that no entry lists.
class CatalogueKeyNotFound : public std::out_of_range {
public:
    explicit CatalogueKeyNotFound(const std::string& what) : std::out_of_range("object catalogue: " + what) {}
};
