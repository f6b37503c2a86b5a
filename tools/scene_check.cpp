// A scene from its source files: read, built and checked.
#include <filesystem>

#include "scene_lint.h"
#include "source_text.h"

namespace vmtool {

namespace {

// Parses and lays out a message text; false with the problem added when it does not build.
bool buildMessages(const std::string& file, const std::string& text, CheckedScene& scene,
                   Diagnostics& out) {
    resources::SourceProblem p;
    const bool built = resources::parseMessages(text, scene.messages, p) &&
                       resources::layOutMessageBlock(scene.messages, scene.block, p);
    if (!built) out.push_back({file, p.line, p.what, p.column});
    lintMessages(file, scene.messages, out);
    return built;
}

}  // namespace

void checkSceneTexts(const std::string& scriptFile, const std::string& scriptText,
                     const std::string& messageFile, const std::string* messageText,
                     bool messagesRequired, CheckedScene& scene, Diagnostics& out) {
    Diagnostics found;
    const bool messagesBuilt =
        messageText && buildMessages(messageFile, *messageText, scene, found);
    scene.assembly = script::assembleScript(scriptText);
    const auto errors = assemblyDiagnostics(scriptFile, scene.assembly);
    found.insert(found.end(), errors.begin(), errors.end());
    // Without a message text every MSG names a message it lacks; with one that did not build
    // (or could not be read) the MSG numbers go unchecked rather than each reported.
    const bool messagesKnown = messagesBuilt || (!messageText && !messagesRequired);
    if (errors.empty())
        lintScene(scriptFile, scene.assembly, messageFile,
                  messagesKnown ? &scene.messages : nullptr, found);
    scene.ok = (messageText ? messagesBuilt : !messagesRequired) && !hasError(found);
    out.insert(out.end(), found.begin(), found.end());
}

void checkScene(const std::string& scriptFile, const std::string& messageFile,
                bool messagesRequired, CheckedScene& scene, Diagnostics& out) {
    std::string scriptText, messageText;
    Diagnostic d;
    const bool scriptRead = readSourceFile(scriptFile, scriptText, d);
    if (!scriptRead) out.push_back(d);
    const bool messagesPresent = messagesRequired || std::filesystem::exists(messageFile);
    bool messagesRead = false;
    if (messagesPresent) {
        messagesRead = readSourceFile(messageFile, messageText, d);
        if (!messagesRead) out.push_back(d);
    }
    if (!scriptRead) {
        if (messagesRead) buildMessages(messageFile, messageText, scene, out);
        scene.ok = false;
        return;
    }
    checkSceneTexts(scriptFile, scriptText, messageFile, messagesRead ? &messageText : nullptr,
                    messagesPresent, scene, out);
}

void checkMessageText(const std::string& messageFile, Diagnostics& out) {
    std::string text;
    Diagnostic d;
    CheckedScene scene;
    if (readSourceFile(messageFile, text, d))
        buildMessages(messageFile, text, scene, out);
    else
        out.push_back(d);
}

}  // namespace vmtool
