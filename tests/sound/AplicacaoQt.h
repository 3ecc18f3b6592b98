#pragma once

#include <QCoreApplication>

// The one Qt application of the sound tests, made on first use: the sound layers deliver through
// its event loop.
inline void garantirAplicacao() {
    static int argc = 1;
    static char nome[] = "test_sound";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication* aplicacao = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)aplicacao;
}
