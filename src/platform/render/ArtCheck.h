#pragma once

#include <string>
#include <vector>

namespace platform::engine {
struct TemplateNode;
}

namespace platform::render {

class ArtLibrary;

// One fault of a template's art: a missing picture is a warning (the shape
// is drawn instead); a picture that does not read, an "art" field that does
// not read and a part on a joint the model lacks are errors.
struct ArtFinding {
    std::string message;
    bool warning = false;
};

// Adds a finding when the picture of that name is missing (a warning) or
// does not read (an error); owner says who names it ("Object 'Hero'").
void CheckArtPicture(const std::string& name, const std::string& owner, ArtLibrary& library,
                     std::vector<ArtFinding>& findings);

// Checks the art of every shape, particle effect and trail in the template:
// each picture it names is in the library and reads, each art field reads,
// and each part hangs on a joint of its model (a sibling of the shape's
// object).
std::vector<ArtFinding> CheckTemplateArt(const engine::TemplateNode& root, ArtLibrary& library);

}  // namespace platform::render
