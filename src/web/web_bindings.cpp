#include <emscripten/bind.h>

#include "web/web_screen.h"

// The page's entry points: one screen object and its methods.
EMSCRIPTEN_BINDINGS(keltoticks_web) {
    using kt::WebScreen;
    emscripten::class_<WebScreen>("WebScreen")
        .constructor<emscripten::val, emscripten::val, bool, std::string>()
        .function("takeChanges", &WebScreen::takeChanges)
        .function("describe", &WebScreen::describe)
        .function("numberFields", &WebScreen::numberFields)
        .function("options", &WebScreen::options)
        .function("arrange", &WebScreen::arrange)
        .function("click", &WebScreen::click)
        .function("setOn", &WebScreen::setOn)
        .function("setText", &WebScreen::setText)
        .function("startEditing", &WebScreen::startEditing)
        .function("endEditing", &WebScreen::endEditing)
        .function("choose", &WebScreen::choose)
        .function("openList", &WebScreen::openList)
        .function("dismissList", &WebScreen::dismissList)
        .function("dismissBlocker", &WebScreen::dismissBlocker)
        .function("escape", &WebScreen::escape)
        .function("spaceReleased", &WebScreen::spaceReleased)
        .function("keyPressed", &WebScreen::keyPressed)
        .function("keyReleased", &WebScreen::keyReleased)
        .function("releaseAllKeys", &WebScreen::releaseAllKeys)
        .function("needsFrames", &WebScreen::needsFrames)
        .function("runFrame", &WebScreen::runFrame)
        .function("keepSetUp", &WebScreen::keepSetUp)
        .function("refreshLineUps", &WebScreen::refreshLineUps);
}
