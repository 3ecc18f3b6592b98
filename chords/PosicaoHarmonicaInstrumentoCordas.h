#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chords/PosicaoHarmonica.h"

// A voicing on a fretted string instrument: one fret (-1 = not played, 0 = open) and one
// left-hand finger (0 = none, 1 index .. 4 little, 6 = string not played) per string, string 0
// the lowest. The key packs casas[i] + 1 in 4 bits from bit 4i and dedos[j] + 1 in 3 bits from
// bit 24 + 3j; song files store it, so a value that does not fit its field is refused rather
// than packed into a key that reads back as another voicing: frets -1 to 14, fingers -1 to 6 and
// at most six strings.
class PosicaoHarmonicaInstrumentoCordas : public PosicaoHarmonica {
public:
    static constexpr int kMaxCordasChave = 6;
    static constexpr int kMaiorCasaChave = 14;
    static constexpr int kMaiorDedoChave = 6;
    static constexpr int kDedoCordaMuda = 6;
    // Frets above this one are not sounded by getNotas.
    static constexpr int kMaiorCasaSoando = 12;

    PosicaoHarmonicaInstrumentoCordas();
    // The voicing as a song file stores it; the key always reads back as six strings.
    PosicaoHarmonicaInstrumentoCordas(const std::string& nome, int64_t chave);
    PosicaoHarmonicaInstrumentoCordas(const std::string& nome, const std::vector<int>& casas,
                                      const std::vector<int>& dedos);
    // Named after the chord the frets sound on the standard guitar tuning, whatever the current
    // instrument; a voicing that cannot be named keeps an empty symbol and code 0.
    PosicaoHarmonicaInstrumentoCordas(const std::vector<int>& casas, const std::vector<int>& dedos);
    PosicaoHarmonicaInstrumentoCordas(const PosicaoHarmonicaInstrumentoCordas& outra);
    PosicaoHarmonicaInstrumentoCordas& operator=(const PosicaoHarmonicaInstrumentoCordas& outra);
    ~PosicaoHarmonicaInstrumentoCordas() override = default;

    std::unique_ptr<Acorde> clonar() const override;
    // Only another string-instrument voicing with an equal key is equal; symbols do not count.
    bool equals(const Acorde& outro) const override;
    // The symbol part of any chord; frets, fingers, reference note and key of a voicing.
    void copiar(const Acorde& outro) override;
    bool operator==(const Acorde& outro) const override { return equals(outro); }
    bool operator!=(const Acorde& outro) const override { return !equals(outro); }
    // By key; against a chord that is not such a voicing, by symbol.
    bool operator<(const Acorde& outro) const override;
    int64_t getChave() const override { return chave; }
    // One character per string: (casa + dedo + valor + 74) mod 256.
    std::string getChaveTexto(const std::vector<int>& valores) const;

    // The lists themselves: a change through them leaves the key stale until the next setter.
    std::vector<int>& getCasas() { return casas; }
    const std::vector<int>& getCasas() const { return casas; }
    std::vector<int>& getDedos() { return dedos; }
    const std::vector<int>& getDedos() const { return dedos; }
    void setDedos(const std::vector<int>& novosDedos);
    // Presses casa on corda with no finger yet.
    void setNota(int casa, int corda);
    // Leaves corda not played.
    void setNota(int corda);
    bool temNota(int casa, int corda) const;

    void setNotaReferencia(int corda, int casa);
    int getCordaReferencia() const { return cordaReferencia; }
    int getCasaReferencia() const { return casaReferencia; }

    // The note number of each string under afinacao; -1 for a string that is not played, has a
    // fret outside 0..12 or has no entry in afinacao.
    std::vector<int> getNotas(const std::vector<int>& afinacao) const;
    std::vector<int> getNotasViolaoPadrao() const;
    // The sum of the pressed frets.
    int somaCasas() const;
    // Lower positions first; false when either is missing.
    static bool compararSomaCasas(const PosicaoHarmonicaInstrumentoCordas* a,
                                  const PosicaoHarmonicaInstrumentoCordas* b);
    // A voicing of the current instrument in which no string is played.
    static PosicaoHarmonicaInstrumentoCordas criarPosicaoMuda();
    // The same silent voicing, under the name playback and the fretboard use for it.
    static PosicaoHarmonicaInstrumentoCordas criarPosicaoVazia() { return criarPosicaoMuda(); }

    static std::vector<int> getCasasDaChave(int64_t chave);
    static std::vector<int> getDedosDaChave(int64_t chave);

private:
    void ConstrutorInterno(const std::vector<int>& novasCasas, const std::vector<int>& novosDedos);
    void verificarCorda(int corda, const char* mensagem) const;
    static int64_t calcularChave(const std::vector<int>& casas, const std::vector<int>& dedos,
                                 const char* metodo);
    static std::vector<int> decodificarChave(int64_t chave, int inicio, int largura);

    int64_t chave = 0;
    std::vector<int> casas;
    std::vector<int> dedos;
    int cordaReferencia = -1;
    int casaReferencia = -1;
};
