/*
 * Holds a Guitar Pro song flattened into IMusic answers. Every value is computed by the converting
 * constructor and kept in the fields below, and the getters hand them back unchanged. Pointers
 * returned stay valid for the life of the MusicaImpl.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "converter/IConverterGP4.h"
#include "converter/IMusic.h"
#include "gpreader/MusicaGP4.h"

// The interchange song built once from a Guitar Pro song for one chosen track. It owns every
// object its queries return.
class MusicaImpl : public IMusic {
public:
    // A song with nothing in it.
    MusicaImpl();
    // trilhaAcordes: the track whose chord diagrams give the chords (none when it has no
    // diagram); trilhaSelecionada: the track that becomes the solo and the instrument; an index
    // outside the song's tracks raises OutOfBoundsException.
    MusicaImpl(const MusicaGP4& musica, int trilhaAcordes, int trilhaSelecionada);
    ~MusicaImpl() override;

    std::string getTitulo() const override { return titulo_; }
    std::string getAutor() const override { return autor_; }
    std::string getInterprete() const override { return interprete_; }
    std::string getComentario() const override { return comentario_; }
    std::string getCopyright() const override { return copyright_; }
    std::string getAlbum() const override { return album_; }
    std::string getTextoAdicional() const override { return textoAdicional_; }
    int getNumeroAdicional() const override { return numeroAdicional_; }
    std::string getTonalidade() const override { return tonalidade_; }
    int getBatidasCompasso() const override { return batidasCompasso_; }
    int getAcordesCompasso() const override { return acordesCompasso_; }
    int getDuracaoTicks() const override { return duracaoTicks_; }
    int getQuantidadeTrilhas() const override;
    const ITrilhaMIDI* getTrilha(int indice) const override;
    bool getSinalizador() const override { return true; }
    // One name per track, where the song-file loader reports a single empty name.
    int getQuantidadeNomesTrilhas() const override { return getQuantidadeTrilhas(); }
    std::string getNomeTrilha(int indice) const override;
    // Only stores the index; the solo, instrument and lists stay those of the track given to the
    // constructor.
    void setTrilhaSelecionada(int indice) override { trilhaSelecionada_ = indice; }
    int getQuantidadeEventosSolo() const override;
    const IEventoSolo* getEventoSolo(int indice) const override;
    int getQuantidadeAcordes() const override;
    const IEventoAcorde* getAcorde(int indice) const override;
    int getQuantidadePadroes() const override;
    const IPadraoRitmico* getPadrao(int indice) const override;
    int getQuantidadeAndamentos() const override;
    const IEventoAndamento* getAndamento(int indice) const override;
    std::string getLetra() const override { return letra_; }
    int getQuantidadeMarcacoes() const override;
    const IEventoMarcacaoLetra* getMarcacao(int indice) const override;
    const IInstrumento* getInstrumento() const override { return instrumento_.get(); }

    // -1 when the requested chord track was out of range or had no chord diagrams.
    int getTrilhaAcordes() const { return trilhaAcordes_; }
    int getTrilhaSelecionada() const { return trilhaSelecionada_; }

private:
    std::string titulo_;
    std::string autor_;
    std::string interprete_;
    std::string comentario_;
    std::string copyright_;
    std::string album_;
    std::string textoAdicional_;
    int numeroAdicional_ = 0;
    // Stays 4 beats per bar in a song built with nothing in it.
    int batidasCompasso_ = 4;
    int acordesCompasso_ = 4;
    std::string tonalidade_;
    std::string letra_;
    // 0 for a song with nothing in it.
    int duracaoTicks_ = 0;
    // Null in a default-constructed song, so getInstrumento returns null there.
    std::unique_ptr<IInstrumento> instrumento_;
    IConverterGP4::Trilhas trilhas_;
    IConverterGP4::EventosSolo eventosSolo_;
    IConverterGP4::Acordes acordes_;
    IConverterGP4::Padroes padroes_;
    IConverterGP4::Andamentos andamentos_;
    IConverterGP4::Marcacoes marcacoes_;
    // -1 stands for no track; the default constructor leaves both indices at -1.
    int trilhaAcordes_ = -1;
    int trilhaSelecionada_ = -1;
};
