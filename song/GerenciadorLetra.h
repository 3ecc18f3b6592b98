#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "song/EventoMarcacaoLetra.h"

class Musica;

// The syllable marks of the current song: built from a text with "/" between syllables, stamped
// one by one with the playback position during a recording run, stored into the song and erased.
// It works on the current song, the one the song-editing manager holds.
class GerenciadorLetra {
public:
    static GerenciadorLetra* getInstance();

    // Another song to work on instead of the current one (not owned); null goes back to it.
    void setMusica(Musica* musica) { musica_ = musica; }
    Musica& getMusica() const;

    // Text line k gives the marks of lyric line k: one unrecorded mark per run of characters
    // between "/" separators, trimmed of blanks, its column counted without the separators.
    // A line ends at "\r\n" or at a bare "\n". Changes the lines in place, without a report.
    void criarMarcacoes(std::string texto);
    // The working list becomes the song's marks.
    void carregarMarcacoes();
    // The song's marks become a copy of the working list (reported as a content change).
    void salvarMarcacoes();
    // Stamps the first unrecorded mark no more than two lines below the window's current lyric
    // line and has the window highlight it; nothing when none qualifies.
    void marcarSilaba(int instante);
    void limparMarcacoes() { marcacoes.clear(); }
    // Every mark of the song becomes unrecorded (reported as a content change).
    void apagarGravacao();
    void calcularPosicoesAcordes();
    void calcularPosicoesLetra();
    void calcularPosicoesLinhas();
    // "/" that belongs to the lyrics is shown as "$", so that only the user's separators are "/".
    static std::string trocarBarras(std::string texto);
    // Empties the marks of lyric line k; nothing when there is no such line.
    void limparMarcacoesLinha(int k);
    // An edit of one line (de == ate) clears the marks of the lyric line of its pair.
    void linhaAlterada(int de, int ate);

    const std::vector<EventoMarcacaoLetra>& getMarcacoesTrabalho() const { return marcacoes; }
    const std::vector<int32_t>& getPosicoesAcordes() const { return posicoesAcordes; }
    const std::vector<int32_t>& getPosicoesLetra() const { return posicoesLetra; }
    const std::vector<int32_t>& getPosicoesLinhas() const { return posicoesLinhas; }

private:
    GerenciadorLetra() = default;

    // Offset at which each following line would start in a text of the lines each ended by "\r\n".
    std::vector<int32_t> posicoesAcordes;
    std::vector<int32_t> posicoesLetra;
    std::vector<int32_t> posicoesLinhas;
    // The marks being recorded.
    std::vector<EventoMarcacaoLetra> marcacoes;
    Musica* musica_ = nullptr;
};
