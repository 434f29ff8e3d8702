#pragma once

#include "engine/layout/LayoutLibrary.h"

namespace engine {

// Works the templates, styles, repeats and parameters into a definition.
LayoutNode Expand(const LayoutLibrary::Definition& definition);

// Fills each {name} that has a value and leaves the rest.
std::string Substitute(std::string_view text, const LayoutLibrary::Values& values);

// The variables of each round of a <repeat>, added to those around it.
std::vector<LayoutLibrary::Values> RoundsOf(pugi::xml_node repeat, const LayoutLibrary::Values& outer,
                                            std::string_view file);

}  // namespace engine
