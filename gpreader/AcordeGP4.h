#pragma once

#include <string>
#include <vector>

// A chord diagram of a beat. The name "invalid" means the beat carries none.
class AcordeGP4 {
public:
    static constexpr const char* kSemAcorde = "invalid";

    const std::string& getNome() const { return nome_; }
    void setNome(std::string nome) { nome_ = std::move(nome); }
    bool isValido() const { return nome_ != kSemAcorde; }
    const std::vector<int>& getDedos() const { return dedos_; }
    void setDedos(std::vector<int> dedos) { dedos_ = std::move(dedos); }
    // Six frets, -1 for a string without a fret.
    const std::vector<int>& getTrastes() const { return trastes_; }
    void setTrastes(std::vector<int> trastes) { trastes_ = std::move(trastes); }
    bool isMostrarDedilhado() const { return mostrarDedilhado_; }
    void setMostrarDedilhado(bool mostrar) { mostrarDedilhado_ = mostrar; }

private:
    std::string nome_ = kSemAcorde;
    std::vector<int> dedos_;
    std::vector<int> trastes_;
    bool mostrarDedilhado_ = false;
};
