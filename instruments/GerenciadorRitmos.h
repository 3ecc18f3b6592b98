#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editors/SequenciaEventoEdicao.h"
#include "foundation/ColecaoPtr.h"
#include "foundation/XMLTree.h"
#include "instruments/BaseRitmos.h"
#include "instruments/Ritmo.h"

// The program's one access point to rhythms: owns the rhythm base, keeps a current rhythm (a copy
// that the pattern editor and the rhythm dialogs change, written back by salvarRitmoAtual), and
// converts a pattern's events to and from the pattern editor's four grid rows.
class GerenciadorRitmos {
public:
    // The pattern editor's grid: row 0 the thumb, rows 1 to 3 the fingers.
    using Grade = std::array<SequenciaEventoEdicao, 4>;

    // The intensity given to a grid cell that carries none.
    static constexpr int32_t kIntensidadePadrao = 100;

    // Created on first use, on the base file named by the language (parametros/nomeArquivoBaseRitmos)
    // where the program keeps its writable files; nothing is read yet.
    static GerenciadorRitmos& getInstance();

    std::vector<std::string> getNomesRitmos() { return base_.getNomesRitmos(); }
    // Makes a copy of the base's rhythm i current. Outside the base's rhythms OutOfBoundsException,
    // and the current rhythm stays as it was; so it does when the read fails.
    void setRitmo(int i);
    Ritmo* getRitmo(int i);
    Ritmo* getRitmoAtual() { return &ritmoAtual_; }
    int getIndiceRitmoAtual() const { return indiceAtual_; }
    // The first rhythm of that exact name becomes current; false (nothing changed) when none.
    bool setRitmoPorNome(const std::string& nome);
    bool existeRitmo(const std::string& nome);
    bool existePadrao(int i, const std::string& nome);
    // Copies of every pattern of that name in every rhythm, in base order; each rhythm with a match
    // becomes current in turn, so the last one ends up current.
    ColecaoPtr<Padrao> getPadroesComNome(const std::string& nome);

    // Replaces the current rhythm's pattern of the same name (the new one goes to the end), or adds it.
    void substituirPadrao(const Padrao& padrao);
    // Removes the current rhythm's first pattern of that name; nothing when none.
    void removerPadrao(const std::string& nome);
    // Removes pattern j of the base's rhythm i and writes that rhythm back; the current rhythm stays.
    void removerPadraoDaBase(int i, int j);
    // Writes the current rhythm back over the rhythm it was taken from; nothing before any setRitmo.
    void salvarRitmoAtual();
    void adicionarRitmo(const Ritmo& ritmo) { base_.adicionarRitmo(ritmo); }
    void substituirRitmo(int i, const Ritmo& ritmo) { base_.substituirRitmo(i, ritmo); }
    void removerRitmo(int i) { base_.removerRitmo(i); }

    // Points the base at another file (a song file, stored compressed, for one read; a test's base).
    void setNomeArquivoBase(const std::string& nome, bool texto) { base_.setNomeArquivo(nome, texto); }
    std::string getNomeArquivoBase() const { return base_.getNomeArquivo(); }
    bool isBaseTexto() const { return base_.isTexto(); }

    // The `ritmo` element exactly as the base writes it; a song file embeds it.
    std::unique_ptr<XMLTree> getXMLRitmo(const Ritmo& ritmo) const { return BaseRitmos::criarXMLRitmo(ritmo); }

    // Grid to events: a start and an end per cell, sorted.
    static ColecaoPtr<Evento> criarEventosPadrao(const Grade& linhas);
    // Events to grid: each start paired with the nearest later end of its row; a start without one,
    // or on a row the grid has not, is left out, and so is a cell that collides with one before it.
    static Grade criarSequenciasEdicao(const ColecaoPtr<Evento>& eventos);

    // For tests: a manager on a base of their own.
    explicit GerenciadorRitmos(const std::string& nomeArquivoBase, bool texto = true);

private:
    BaseRitmos base_;
    Ritmo ritmoAtual_;
    int indiceAtual_ = -1;
};
