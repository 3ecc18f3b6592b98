#pragma once

#include <memory>
#include <string>
#include <vector>

#include "converter/IMusicConverter.h"
#include "converter/MusicaImpl.h"
#include "gpreader/MusicaGP4.h"

class GerenciadorPersistenciaGP;

// What the Guitar Pro 3 and 4 converters share: a converter reads a file with its format's
// reader, keeps the Guitar Pro song and answers the song queries from the interchange song built
// for the chosen track. Before the first conversion the queries answer an empty song.
class MusicConverterGP : public IMusicConverter {
public:
    MusicConverterGP();
    ~MusicConverterGP() override;

    // Reads the file and builds the song of the zero-based track, the chords from the first track.
    void converter(const std::string& caminho, int trilha) override;
    // A Guitar Pro converter is not filled from another one: nothing happens.
    void carregar(IMusicConverter* origem) override;
    // The names of the file's tracks in file order; the converted song stays as it was.
    std::vector<std::string> getNomesTrilhas(const std::string& caminho);

    std::string getTitulo() const override { return musicaImpl_->getTitulo(); }
    std::string getAutor() const override { return musicaImpl_->getAutor(); }
    std::string getInterprete() const override { return musicaImpl_->getInterprete(); }
    std::string getComentario() const override { return musicaImpl_->getComentario(); }
    std::string getCopyright() const override { return musicaImpl_->getCopyright(); }
    std::string getAlbum() const override { return musicaImpl_->getAlbum(); }
    std::string getTextoAdicional() const override { return musicaImpl_->getTextoAdicional(); }
    int getNumeroAdicional() const override { return musicaImpl_->getNumeroAdicional(); }
    std::string getTonalidade() const override { return musicaImpl_->getTonalidade(); }
    int getBatidasCompasso() const override { return musicaImpl_->getBatidasCompasso(); }
    int getAcordesCompasso() const override { return musicaImpl_->getAcordesCompasso(); }
    int getDuracaoTicks() const override { return musicaImpl_->getDuracaoTicks(); }
    int getQuantidadeTrilhas() const override { return musicaImpl_->getQuantidadeTrilhas(); }
    const ITrilhaMIDI* getTrilha(int indice) const override { return musicaImpl_->getTrilha(indice); }
    bool getSinalizador() const override { return true; }
    int getQuantidadeNomesTrilhas() const override { return musicaImpl_->getQuantidadeTrilhas(); }
    std::string getNomeTrilha(int indice) const override { return musicaImpl_->getNomeTrilha(indice); }
    void setTrilhaSelecionada(int indice) override { musicaImpl_->setTrilhaSelecionada(indice); }
    // The chosen track's notes form one solo; a track without notes gives none.
    int getQuantidadeSolos() const override;
    int getQuantidadeEventosSolo(int solo) const override;
    const IEventoSolo* getEventoSolo(int solo, int indice) const override;
    int getQuantidadeAcordes() const override { return musicaImpl_->getQuantidadeAcordes(); }
    const IEventoAcorde* getAcorde(int indice) const override { return musicaImpl_->getAcorde(indice); }
    int getQuantidadePadroes() const override { return musicaImpl_->getQuantidadePadroes(); }
    const IPadraoRitmico* getPadrao(int indice) const override { return musicaImpl_->getPadrao(indice); }
    int getQuantidadeAndamentos() const override { return musicaImpl_->getQuantidadeAndamentos(); }
    const IEventoAndamento* getAndamento(int indice) const override {
        return musicaImpl_->getAndamento(indice);
    }
    std::string getLetra() const override { return musicaImpl_->getLetra(); }
    int getQuantidadeMarcacoes() const override { return musicaImpl_->getQuantidadeMarcacoes(); }
    const IEventoMarcacaoLetra* getMarcacao(int indice) const override {
        return musicaImpl_->getMarcacao(indice);
    }
    const IInstrumento* getInstrumento() const override { return musicaImpl_->getInstrumento(); }

    const MusicaGP4& getMusica() const { return musica_; }

protected:
    // The song read from the file by the format's reader.
    virtual MusicaGP4 lerArquivo(const std::string& caminho) = 0;
    // Writes nothing: the reader's save, true.
    bool salvarCom(GerenciadorPersistenciaGP& leitor, const std::string& caminho);

private:
    MusicaGP4 musica_;
    std::unique_ptr<MusicaImpl> musicaImpl_;
};
