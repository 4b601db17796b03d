#pragma once
// The installation folder on which every file path is built.
#include <filesystem>
#include <optional>

namespace galeria {

// The folder given on the command line (--pasta) when there is one; else the
// working folder when it holds "config"; else the executable's folder, so that
// the program started from a desktop menu still finds its installation.
std::filesystem::path escolherPastaPrograma(const std::optional<std::filesystem::path>& pastaDada,
                                            const std::filesystem::path& pastaAtual,
                                            const std::filesystem::path& pastaExecutavel);

}  // namespace galeria
