#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zentrova {

// Makes file k's bytes, or nothing with error set.
using SeriesBytes = std::function<std::optional<std::string>(std::size_t k, std::string& error)>;

// Writes paths[k] (files of one folder) with the bytes bytesOf(k) makes, all
// of them or none: every file is written in a folder of its own beside them
// first, and they take their names only once all are written. On failure
// the files that had those names are as they were, nothing new is left and
// error says why, naming the file.
bool writeFileSeries(const std::vector<std::string>& paths, const SeriesBytes& bytesOf, std::string& error);

} // namespace zentrova
