#pragma once
// The one error type of content loading: the message names the file (relative
// to the content folder) and the JSON path of the bad field, e.g.
//   templates/Monster.json: /components/0/_maxHp: expected a number, got a string
#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string jsonPath, const std::string& problem)
        : std::runtime_error(file + ": " + (jsonPath.empty() ? std::string("/") : jsonPath) + ": " + problem),
          _file(std::move(file)),
          _jsonPath(std::move(jsonPath)) {}
    const std::string& File() const { return _file; }
    const std::string& JsonPath() const { return _jsonPath; }

private:
    std::string _file;
    std::string _jsonPath;
};

}  // namespace engine
