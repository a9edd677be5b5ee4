// The application object of travo-cli-rysunki: a GUI application, on the
// offscreen platform unless another is asked for, when a picture is to be
// rendered (fonts need one), a core application otherwise. travo-cli itself
// has none.
#pragma once

#include <QCoreApplication>
#include <memory>

namespace travo::cli {

// True when one of the arguments is the word "render" or "report".
bool RysujeObraz(int argc, char** argv);

// The application for these arguments; `argc` and `argv` must outlive it.
std::unique_ptr<QCoreApplication> UtworzAplikacje(int& argc, char** argv);

}  // namespace travo::cli
