// Builds the chord dictionaries: construir_dicionario <program folder> <dictionary path>...
//
// The chords players use, on all twelve roots, are voiced by our own generator on the standard
// guitar. Of each chord's voicings a handful of the best are kept, in the generator's order. Each
// language of the program folder names the dictionary of its chord nomenclature; every chord is
// written under its symbol in that nomenclature. Before a file is written the tool checks that each
// symbol parses back to the chord its voicings sound and that the dictionary reader gets back the
// chords and voicings written; any mismatch fails the build. Every path given must be named by
// some language, so the build and the language files cannot drift apart.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "chords/BaseAcordesViolao.h"
#include "chords/Especialista.h"
#include "chords/GeradorInstrumentoCordas.h"
#include "chords/IdiomaAcordes.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"
#include "instruments/GerenciadorInstrumentos.h"

namespace {

using E = Especialista;

// Voicings kept per chord.
constexpr std::size_t kPosicoesPorAcorde = 5;

// The chord types, as degrees above the root.
const std::vector<std::vector<int>> kTipos{
    {E::TERCA_MAIOR, E::QUINTA_JUSTA},                                     // major
    {E::TERCA_MENOR, E::QUINTA_JUSTA},                                     // minor
    {E::TERCA_MAIOR, E::QUINTA_JUSTA, E::SETIMA_MENOR},                    // 7
    {E::TERCA_MAIOR, E::QUINTA_JUSTA, E::SETIMA_MAIOR},                    // maj7
    {E::TERCA_MENOR, E::QUINTA_JUSTA, E::SETIMA_MENOR},                    // m7
    {E::TERCA_MAIOR, E::QUINTA_JUSTA, E::SEXTA},                           // 6
    {E::TERCA_MENOR, E::QUINTA_JUSTA, E::SEXTA},                           // m6
    {E::TERCA_MAIOR, E::QUINTA_JUSTA, E::SETIMA_MENOR, E::NONA},           // 9
    {E::TERCA_MAIOR, E::QUINTA_JUSTA, E::NONA},                            // add9
    {E::QUINTA_JUSTA, E::NONA},                                            // sus2
    {E::QUARTA, E::QUINTA_JUSTA},                                          // sus4
    {E::QUARTA, E::QUINTA_JUSTA, E::SETIMA_MENOR},                         // 7sus4
    {E::TERCA_MENOR, E::QUINTA_DIMINUTA},                                  // dim
    {E::TERCA_MENOR, E::QUINTA_DIMINUTA, E::SEXTA},                        // dim7
    {E::TERCA_MENOR, E::QUINTA_DIMINUTA, E::SETIMA_MENOR},                 // m7(b5)
    {E::TERCA_MAIOR, E::QUINTA_AUMENTADA},                                 // aug
    {E::QUINTA_JUSTA},                                                     // 5
    {E::TERCA_MENOR, E::QUINTA_JUSTA, E::SETIMA_MENOR, E::NONA},           // m9
    {E::TERCA_MAIOR, E::QUINTA_JUSTA, E::SETIMA_MAIOR, E::NONA},           // maj9
    {E::TERCA_MAIOR, E::QUINTA_JUSTA, E::SETIMA_MENOR, E::NONA_MENOR},     // 7(b9)
    {E::TERCA_MAIOR, E::QUINTA_JUSTA, E::SETIMA_MENOR, E::NONA_AUMENTADA}, // 7(#9)
    {E::TERCA_MAIOR, E::QUINTA_JUSTA, E::SETIMA_MENOR, E::DECIMA_TERCEIRA}, // 13
    {E::TERCA_MAIOR, E::QUINTA_AUMENTADA, E::SETIMA_MENOR},                // 7(#5)
    {E::TERCA_MAIOR, E::QUINTA_DIMINUTA, E::SETIMA_MENOR},                 // 7(b5)
    {E::TERCA_MENOR, E::QUINTA_JUSTA, E::SETIMA_MAIOR},                    // m(maj7)
    {E::TERCA_MAIOR, E::QUINTA_JUSTA, E::SEXTA, E::NONA},                  // 6(9)
    {E::TERCA_MENOR, E::QUINTA_JUSTA, E::NONA},                            // m(add9)
    {E::TERCA_MENOR, E::QUINTA_JUSTA, E::SETIMA_MENOR, E::DECIMA_PRIMEIRA}, // m7(11)
};

// The usual spelling of each pitch class: C C# D Eb E F F# G Ab A Bb B.
const std::vector<int> kRaizes{0, 1, 3, 5, 6, 7, 8, 10, 12, 13, 15, 16};

struct AcordeGerado {
    int codigo;
    std::vector<PosicaoHarmonicaInstrumentoCordas> posicoes;
};

void falhar(const std::string& mensagem) {
    throw std::runtime_error(mensagem);
}

int soando(const PosicaoHarmonicaInstrumentoCordas& p) {
    return static_cast<int>(std::count_if(p.getCasas().begin(), p.getCasas().end(), [](int c) { return c >= 0; }));
}

int maiorCasa(const PosicaoHarmonicaInstrumentoCordas& p) {
    return *std::max_element(p.getCasas().begin(), p.getCasas().end());
}

// The best: the most strings sounding, then the lowest hand position, then the fewest frets
// pressed in all. The kept ones stay in the order the generator gave them.
std::vector<PosicaoHarmonicaInstrumentoCordas> melhores(const ColecaoPtr<PosicaoHarmonica>& geradas) {
    std::vector<PosicaoHarmonicaInstrumentoCordas> todas;
    for (int i = 0; i < geradas.size(); ++i)
        todas.push_back(dynamic_cast<const PosicaoHarmonicaInstrumentoCordas&>(*geradas.getElement(i)));
    std::vector<std::size_t> ordem(todas.size());
    for (std::size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
        const auto& x = todas[a];
        const auto& y = todas[b];
        if (soando(x) != soando(y))
            return soando(x) > soando(y);
        if (maiorCasa(x) != maiorCasa(y))
            return maiorCasa(x) < maiorCasa(y);
        return x.somaCasas() < y.somaCasas();
    });
    ordem.resize(std::min(ordem.size(), kPosicoesPorAcorde));
    std::sort(ordem.begin(), ordem.end());
    std::vector<PosicaoHarmonicaInstrumentoCordas> escolhidas;
    for (std::size_t i : ordem)
        escolhidas.push_back(todas[i]);
    return escolhidas;
}

std::vector<AcordeGerado> gerarAcordes() {
    const E& e = E::getInstance();
    std::vector<AcordeGerado> acordes;
    for (const auto& graus : kTipos)
        for (int raiz : kRaizes) {
            int codigo = 0;
            e.setRaiz(codigo, raiz);
            for (int grau : graus)
                e.setGrau(codigo, grau, true);
            AcordeGerado acorde{codigo, melhores(GeradorInstrumentoCordas::getInstance().gerar(codigo))};
            if (acorde.posicoes.empty())
                falhar("no voicing for " + e.getNome(codigo, Nomenclatura::Internacional));
            acordes.push_back(std::move(acorde));
        }
    return acordes;
}

// The symbol must read back as the chord, and every voicing must sound that chord's notes only,
// with its root lowest.
void verificarNome(const std::string& nome, const AcordeGerado& acorde, Nomenclatura nomenclatura) {
    const E& e = E::getInstance();
    const int relido = e.getCodigo(nome, nomenclatura);
    if (e.getIndiceRaiz(relido) != e.getIndiceRaiz(acorde.codigo) || e.getBaixo(relido) != e.getBaixo(acorde.codigo) ||
        E::getInstance().getClassesRelativas(relido) != E::getInstance().getClassesRelativas(acorde.codigo))
        falhar("'" + nome + "' does not read back as its chord");
    for (const auto& posicao : acorde.posicoes) {
        const std::vector<int> notas = posicao.getNotasViolaoPadrao();
        const auto grave = std::find_if(notas.begin(), notas.end(), [](int n) { return n >= 0; });
        if (grave == notas.end() || ((*grave - e.getNotaRaiz(relido)) % 12 + 12) % 12 != 0)
            falhar("a voicing of '" + nome + "' does not have its root lowest");
        for (int nota : notas)
            if (nota >= 0 && (E::getInstance().getClassesRelativas(relido) & (1 << (((nota - e.getNotaRaiz(relido)) % 12 + 12) % 12))) == 0)
                falhar("a voicing of '" + nome + "' sounds a note outside the chord");
    }
}

std::string montarArquivo(const std::vector<AcordeGerado>& acordes, Nomenclatura nomenclatura) {
    std::string bytes;
    for (const auto& acorde : acordes) {
        const std::string nome = E::getInstance().getNome(acorde.codigo, nomenclatura);
        verificarNome(nome, acorde, nomenclatura);
        for (const auto& posicao : acorde.posicoes)
            bytes += BaseAcordesViolao::codificarRegistro(nome, posicao.getCasas(), posicao.getDedos());
    }
    return bytes;
}

// The reader, in the language whose nomenclature wrote the file, must give back every chord
// once, under its own name, with the voicings written.
void verificarLeitura(const std::string& bytes, const std::vector<AcordeGerado>& acordes, Nomenclatura nomenclatura,
                      const std::string& caminho) {
    BaseAcordesViolao base;
    base.carregarBytes(bytes, caminho);
    if (base.getNumeroAcordes() != static_cast<int>(acordes.size()))
        falhar(caminho + ": two chords share a name");
    for (const auto& acorde : acordes) {
        const std::string nome = E::getInstance().getNome(acorde.codigo, nomenclatura);
        const int i = base.procurarNome(nome);
        if (i < 0 || base.getNomesAcordes()[static_cast<std::size_t>(i)] != nome)
            falhar(caminho + ": '" + nome + "' is not read back");
        const auto& lidas = base.getAcorde(i)->getPosicoes();
        if (lidas.size() != static_cast<int>(acorde.posicoes.size()))
            falhar(caminho + ": '" + nome + "' is read back with other voicings");
        for (int k = 0; k < lidas.size(); ++k)
            if (lidas.getElement(k)->getChave() != acorde.posicoes[static_cast<std::size_t>(k)].getChave())
                falhar(caminho + ": '" + nome + "' is read back with other voicings");
    }
}

void gravar(const std::string& caminho, const std::string& bytes) {
    const std::string temporario = caminho + ".tmp";
    {
        std::ofstream arquivo(temporario, std::ios::binary | std::ios::trunc);
        arquivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!arquivo.flush())
            falhar("cannot write " + temporario);
    }
    if (std::rename(temporario.c_str(), caminho.c_str()) != 0)
        falhar("cannot write " + caminho);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: construir_dicionario <program folder> <dictionary path>...\n";
        return 2;
    }
    try {
        const std::string pasta = argv[1];
        std::set<std::string> pedidos(argv + 2, argv + argc);
        PastaPrograma::definir(pasta);
        GerenciadorIdiomas& idiomas = GerenciadorIdiomas::getInstance();
        if (idiomas.getNomesIdiomas().empty() || idiomas.carregarIdioma(0) == nullptr)
            falhar("no language in " + pasta);
        GerenciadorInstrumentos::getInstance().selecionarInstrumento(0);
        if (!GerenciadorInstrumentos::getInstance().getInstrumentoAtual().isPadrao())
            falhar("the first instrument is not the standard guitar");
        const std::vector<AcordeGerado> acordes = gerarAcordes();

        std::map<std::string, Nomenclatura> escritos;
        for (std::size_t i = 0; i < idiomas.getNomesIdiomas().size(); ++i) {
            if (idiomas.carregarIdioma(static_cast<int>(i)) == nullptr)
                falhar("cannot load " + idiomas.getNomesIdiomas()[i]);
            const std::string nome = idiomas.getTexto("parametros", "nomeArquivoBaseAcordes");
            const Nomenclatura nomenclatura = IdiomaAcordes::getNomenclatura();
            if (nome.empty())
                falhar(idiomas.getNomesIdiomas()[i] + " names no chord dictionary");
            const std::string caminho = PastaPrograma::caminho(nome);
            if (const auto ja = escritos.find(caminho); ja != escritos.end()) {
                if (ja->second != nomenclatura)
                    falhar(caminho + " is named by languages of two nomenclatures");
                continue;
            }
            if (pedidos.erase(caminho) == 0)
                falhar(caminho + " is not among the files the build expects");
            const std::string bytes = montarArquivo(acordes, nomenclatura);
            verificarLeitura(bytes, acordes, nomenclatura, caminho);
            gravar(caminho, bytes);
            escritos.emplace(caminho, nomenclatura);
        }
        if (!pedidos.empty())
            falhar(*pedidos.begin() + " is named by no language");
    } catch (const DException& e) {
        std::cerr << "construir_dicionario: " << e.getMessage() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "construir_dicionario: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
