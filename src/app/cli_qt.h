#pragma once

namespace brenvale {

// Creates the Qt GUI application that fonts, painting and PDF writing need, once, on the
// offscreen platform unless QT_QPA_PLATFORM names another, with Qt's own notes silenced (a
// missing runtime folder, fonts): they are not the command's output. It lives until the
// program exits.
void EnsureGuiApplication();

}  // namespace brenvale
