#pragma once

#include <memory>
#include <string>
#include <vector>

#include "converter/IMusicConverter.h"
#include "songfile/ConteudoMusica.h"

// The converter of the program's own song files (".fw3"). As the conversion's writer it builds a
// song from another converter's answers and writes it as a song file; as a source it answers the
// song queries for the song it holds, through adapters over the song's elements. The song is held
// as the parts a song file stores.
class MusicLoaderFretwyn : public IMusicConverter {
public:
    // Only the first fifteen tracks of a source are asked for.
    static constexpr int kMaximoTrilhas = 15;
    static constexpr int kNumeroAdicional = 2005;

    // A new song: key C, 4 beats and 4 chord slots per bar, end at slot 4, tempo 120 and the
    // first pattern of the first rhythm of the rhythm base at slot 1.
    MusicLoaderFretwyn();
    ~MusicLoaderFretwyn() override;

    // Reads a song file into the loader's song (the track is not used).
    void converter(const std::string& caminho, int trilha) override;
    void abrir(const std::string& caminho);
    // Fills the song from the source's answers; chords and patterns stay as they were when the
    // source has none. Makes the source's instrument the instrument manager's current one.
    void carregar(IMusicConverter* origem) override;
    // Writes the song as a song file (through the safe write); true when written.
    bool salvar(const std::string& caminho) override;
    std::string getExtensoes() const override { return ".fw3"; }

    const ConteudoMusica& getConteudo() const { return musica_; }

    std::string getTitulo() const override { return musica_.nome; }
    std::string getAutor() const override { return musica_.autor; }
    std::string getInterprete() const override { return musica_.interprete; }
    std::string getComentario() const override { return musica_.comentario; }
    std::string getCopyright() const override { return musica_.copyright; }
    std::string getAlbum() const override { return ""; }
    std::string getTextoAdicional() const override { return ""; }
    int getNumeroAdicional() const override { return kNumeroAdicional; }
    std::string getTonalidade() const override { return musica_.tonalidade; }
    int getBatidasCompasso() const override { return musica_.batidasCompasso; }
    int getAcordesCompasso() const override { return musica_.acordesCompasso; }
    int getDuracaoTicks() const override;
    int getQuantidadeTrilhas() const override { return musica_.midi.getNumTrilhas(); }
    // An interchange view of the track; null outside the tracks.
    const ITrilhaMIDI* getTrilha(int indice) const override;
    bool getSinalizador() const override { return false; }
    int getQuantidadeNomesTrilhas() const override { return 1; }
    std::string getNomeTrilha(int) const override { return ""; }
    void setTrilhaSelecionada(int) override {}
    int getQuantidadeSolos() const override { return musica_.solos.getTamanho(); }
    // 0 (and null) for a solo or event that does not exist.
    int getQuantidadeEventosSolo(int solo) const override;
    const IEventoSolo* getEventoSolo(int solo, int indice) const override;
    int getQuantidadeAcordes() const override { return musica_.acordes.getTamanho(); }
    // The sequence's error for an index outside it.
    const IEventoAcorde* getAcorde(int indice) const override;
    int getQuantidadePadroes() const override { return musica_.padroes.getTamanho(); }
    const IPadraoRitmico* getPadrao(int indice) const override;
    int getQuantidadeAndamentos() const override { return musica_.andamentos.getTamanho(); }
    const IEventoAndamento* getAndamento(int indice) const override;
    // Every line of the lyrics, chord and lyric lines in turn, separated by CR LF.
    std::string getLetra() const override;
    int getQuantidadeMarcacoes() const override { return static_cast<int>(musica_.marcacoes.size()); }
    // OutOfBoundsException outside the marks.
    const IEventoMarcacaoLetra* getMarcacao(int indice) const override;
    // The instrument manager's current instrument.
    const IInstrumento* getInstrumento() const override;

private:
    template <class T> const T* guardar(std::unique_ptr<T> adaptador) const;

    ConteudoMusica musica_;
    // The adapters handed out, released with the loader.
    mutable std::vector<std::shared_ptr<const void>> adaptadores_;
};
