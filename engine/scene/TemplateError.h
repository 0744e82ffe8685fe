// A bad template: the message names the file and the JSON path of the field,
// "Prefabs/HintUI.json: /children/0/rect/pos: expected an array of 2 or 3 numbers".
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class TemplateError : public std::runtime_error {
public:
    TemplateError(std::string file, std::string path, const std::string& problem)
        : std::runtime_error(file + ": " + (path.empty() ? "/" : path) + ": " + problem),
          file_(std::move(file)),
          path_(std::move(path)) {}

    const std::string& File() const { return file_; }
    // JSON pointer of the field ("/components/1/fontSize"); empty for the document.
    const std::string& Path() const { return path_; }

private:
    std::string file_;
    std::string path_;
};

}  // namespace engine
