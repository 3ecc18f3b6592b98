/*
 * Reads the Guitar Pro 3 layout through the base reader's steps and replaces only the records that
 * differ. It accepts one version text and reads the key as a checked int. Octave 0 and empty
 * lyrics come without reading any bytes. It has its own beat effects, mix changes, chord diagrams
 * and note effects. Every step takes from the bytes and position that the base reader holds, so
 * the steps run only inside a reading that the base has started.
 */
#include "gpreader/GerenciadorPersistenciaGP3.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 1> kVersoes = {"FICHIER GUITAR PRO v3.00"};
constexpr int kTamanhoNomeAcorde = 34;
} // namespace

// Every caller gets this one instance, and it holds the reading position, so only one reading at a
// time can use it.
GerenciadorPersistenciaGP3& GerenciadorPersistenciaGP3::getInstance() {
    static GerenciadorPersistenciaGP3 instancia;
    return instancia;
}

GerenciadorPersistenciaGP3::~GerenciadorPersistenciaGP3() = default;

bool GerenciadorPersistenciaGP3::verificarVersao(const std::string& versao) {
    for (std::string_view v : kVersoes) {
        if (versao == v) {
            return true;
        }
    }
    return false;
}

int GerenciadorPersistenciaGP3::lerOitava() {
    return 0; // not in the file
}

int GerenciadorPersistenciaGP3::lerTonalidade() {
    return verificarFaixa(lerInt(), kTonalidadeMinima, kTonalidadeMaxima, "tonalidade");
}

LetraGP4 GerenciadorPersistenciaGP3::lerLetra() {
    return LetraGP4(); // not in the file
}

EfeitoBatida GerenciadorPersistenciaGP3::lerEfeitoBatida() {
    EfeitoBatida efeito;
    const uint8_t flags = lerByteSemSinal();
    // Bit 0x20 brings a slap kind byte and then a tremolo int, and bit 0x40 brings two stroke
    // bytes; other bits read nothing.
    if (flags & 0x20) {
        aplicarTipoBatida(efeito, lerByteSemSinal());
        lerInt(); // the tremolo bar's value, not kept
    }
    if (flags & 0x40) {
        efeito.setPrimeiroStroke(lerByte());
        efeito.setSegundoStroke(lerByte());
    }
    return efeito;
}

MixTableChange GerenciadorPersistenciaGP3::lerMixTableChange() {
    MixTableChange mix;
    // No apply byte follows: nothing applies to all tracks.
    const std::array<MixElement, MixTableChange::NUMERO_ELEMENTOS> elementos = lerElementosMix();
    for (int i = 0; i < MixTableChange::NUMERO_ELEMENTOS; ++i) {
        mix.setElemento(i, elementos[i]);
    }
    return mix;
}

AcordeGP4 GerenciadorPersistenciaGP3::lerAcorde() {
    AcordeGP4 acorde;
    std::vector<int> trastes(kCordasAcorde, -1);
    const uint8_t cabecalho = lerByteSemSinal();
    // Bit 0x01 picks the fixed-size diagram: runs of bytes skipped around a name field of 34 bytes
    // and six fret ints. Otherwise come a name, a base fret and six fret ints unless the base fret
    // is zero; frets not read stay -1.
    if (cabecalho & 0x01) {
        pularBytes(1 + 3 + 4 * 4 + 1 + 3 + 1);
        acorde.setNome(lerStringTamanhoByte(kTamanhoNomeAcorde));
        pularBytes(4);
        // Like every other diagram layout, the first string first; kept lowest first.
        trastes = lerCordasAcorde(&GerenciadorPersistenciaGP::lerInt);
        pularBytes(28 + 7 + 1);
    } else {
        acorde.setNome(lerStringTamanhoIntByte());
        if (lerInt() != 0) { // the base fret; 0 means the diagram has no frets
            trastes = lerCordasAcorde(&GerenciadorPersistenciaGP::lerInt);
        }
    }
    acorde.setDedos(std::vector<int>(kCordasAcorde, -1));
    acorde.setTrastes(std::move(trastes));
    return acorde;
}

EfeitoNota GerenciadorPersistenciaGP3::lerEfeitoNota() {
    EfeitoNota efeito;
    const uint8_t flags = lerByteSemSinal();
    // The bend record is read before the grace note, as the file orders them; bits 0x08 and 0x02
    // only set flags.
    if (flags & 0x01) {
        efeito.setBend(lerBend());
    }
    if (flags & 0x10) {
        efeito.setGraceNote(lerGraceNote());
    }
    efeito.setDeixarSoar(flags & 0x08);
    efeito.setHammer(flags & 0x02);
    return efeito;
}
