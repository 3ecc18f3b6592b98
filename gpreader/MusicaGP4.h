/*
 * Holds a whole song as plain fields with getters and setters: header texts, notice lines, lyrics,
 * tempo, key, octave, version text, channels, measure headers and tracks. Nothing here checks a
 * value or converts a code. Setters that take a string or vector take it by value and move it in,
 * while setLetra copies. Only the tracks have a non-const getter, so measure contents can be
 * filled into tracks already set; lerConteudoCompassos receives the song by reference for that.
 */
#pragma once

#include <string>
#include <vector>

#include "gpreader/CanalGP4.h"
#include "gpreader/CompassoGP4.h"
#include "gpreader/LetraGP4.h"
#include "gpreader/TrackGP4.h"

// A Guitar Pro song as the readers deliver it: texts, channels, measure headers and tracks, in
// the file's own units and codes.
class MusicaGP4 {
public:
    bool isTripletFeel() const { return tripletFeel_; }
    void setTripletFeel(bool valor) { tripletFeel_ = valor; }
    const std::string& getTitulo() const { return titulo_; }
    void setTitulo(std::string texto) { titulo_ = std::move(texto); }
    const std::string& getSubtitulo() const { return subtitulo_; }
    void setSubtitulo(std::string texto) { subtitulo_ = std::move(texto); }
    const std::string& getArtista() const { return artista_; }
    void setArtista(std::string texto) { artista_ = std::move(texto); }
    const std::string& getAlbum() const { return album_; }
    void setAlbum(std::string texto) { album_ = std::move(texto); }
    const std::string& getAutor() const { return autor_; }
    void setAutor(std::string texto) { autor_ = std::move(texto); }
    const std::string& getCopyright() const { return copyright_; }
    void setCopyright(std::string texto) { copyright_ = std::move(texto); }
    const std::string& getAutorTablatura() const { return autorTablatura_; }
    void setAutorTablatura(std::string texto) { autorTablatura_ = std::move(texto); }
    const std::string& getInstrucoes() const { return instrucoes_; }
    void setInstrucoes(std::string texto) { instrucoes_ = std::move(texto); }
    // The notice lines, each followed by "\n".
    const std::string& getObservacoes() const { return observacoes_; }
    void setObservacoes(std::string texto) { observacoes_ = std::move(texto); }
    const LetraGP4& getLetra() const { return letra_; }
    void setLetra(const LetraGP4& letra) { letra_ = letra; }
    int getAndamento() const { return andamento_; }
    void setAndamento(int andamento) { andamento_ = andamento; }
    int getTonalidade() const { return tonalidade_; }
    void setTonalidade(int tonalidade) { tonalidade_ = tonalidade; }
    int getOitava() const { return oitava_; }
    void setOitava(int oitava) { oitava_ = oitava; }
    const std::string& getVersao() const { return versao_; }
    void setVersao(std::string versao) { versao_ = std::move(versao); }
    const std::vector<CanalGP4>& getCanais() const { return canais_; }
    void setCanais(std::vector<CanalGP4> canais) { canais_ = std::move(canais); }
    const std::vector<CompassoGP4>& getCompassos() const { return compassos_; }
    void setCompassos(std::vector<CompassoGP4> compassos) { compassos_ = std::move(compassos); }
    const std::vector<TrackGP4>& getTracks() const { return tracks_; }
    std::vector<TrackGP4>& getTracks() { return tracks_; }
    void setTracks(std::vector<TrackGP4> tracks) { tracks_ = std::move(tracks); }

private:
    // Starts true, unlike the other flags of the model; a song whose reader never sets it keeps
    // true.
    bool tripletFeel_ = true;
    std::string titulo_;
    std::string subtitulo_;
    std::string artista_;
    std::string album_;
    std::string autor_;
    std::string copyright_;
    std::string autorTablatura_;
    std::string instrucoes_;
    std::string observacoes_;
    LetraGP4 letra_;
    int andamento_ = 0;
    int tonalidade_ = 0;
    // The Guitar Pro 3 reader's lerOitava gives 0 without reading, as that layout stores none.
    int oitava_ = 0;
    std::string versao_;
    std::vector<CanalGP4> canais_;
    std::vector<CompassoGP4> compassos_;
    std::vector<TrackGP4> tracks_;
};
