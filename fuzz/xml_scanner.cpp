// Any bytes through the XML scanner in both modes: the scan must end without a fault, and the same
// bytes written as a leaf by the document writer must read back as exactly those bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/UtilXML.h"
#include "foundation/XMLTree.h"
#include "foundation/XMLValue.h"
#include "platform/xml/XmlScanner.h"

namespace {

void varrer(XmlScanner& scanner, bool normalizar) {
    scanner.iniciar();
    scanner.setNormalizar(normalizar);
    while (scanner.avancar()) {
        (void)scanner.getTexto();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    XmlScanner scanner;
    scanner.carregarTexto(bytes);
    varrer(scanner, true);
    varrer(scanner, false);

    XMLTree raiz("r");
    raiz.addElement(std::make_unique<XMLValue>("v", bytes));
    scanner.carregarTexto(UtilXML::xmlToStr(0, raiz));
    scanner.setNormalizar(false);
    scanner.iniciar();
    std::string lido;
    bool dentro = false;
    while (scanner.avancar()) {
        if (scanner.getParte() == XmlScanner::Parte::Inicio && scanner.getNome() == "v") {
            dentro = true;
        } else if (scanner.getParte() == XmlScanner::Parte::Fim && scanner.getNome() == "v") {
            break;
        } else if (dentro) {
            if (scanner.getParte() != XmlScanner::Parte::Texto || !lido.empty()) {
                __builtin_trap();
            }
            lido = scanner.getTexto();
        }
    }
    if (lido != bytes) {
        __builtin_trap();
    }
    return 0;
}
