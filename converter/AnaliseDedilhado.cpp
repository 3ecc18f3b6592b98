/*
 * Chains the steps of the picking analysis. Notes are copied out of a track with position values,
 * then given right-hand fingers through pointers into the caller's vector. They are turned into a
 * weighted element sequence and compared, and the repeated runs are written out one per line.
 */
#include "converter/AnaliseDedilhado.h"

#include "converter/ComparadorPY.h"
#include "converter/ElementoPadrao.h"
#include "converter/EspecialistaRF.h"
#include "foundation/EscritaSegura.h"

namespace AnaliseDedilhado {

std::vector<NotaGP4> coletarNotas(const MusicaGP4& musica, int trilha) {
    std::vector<NotaGP4> notas;
    if (trilha < 0 || static_cast<size_t>(trilha) >= musica.getTracks().size()) {
        return notas;
    }
    int posicao = 0;
    for (const CompassoTrackGP4& compasso : musica.getTracks()[static_cast<size_t>(trilha)].getCompassos()) {
        for (const BatidaGP4& batida : compasso.getBatidas()) {
            if (!batida.isPausa() && !batida.isVazia()) {
                for (NotaGP4 nota : batida.getNotas()) {
                    nota.setPosicao(posicao);
                    notas.push_back(nota);
                }
            }
            // The position advances for rests and empty beats too, so notes after them keep their
            // place; beats with codes 1, 2 and 0 sit at 0, 1 and 3.
            posicao += batida.getDuracao();
        }
    }
    return notas;
}

void aplicarDedilhadoMaoDireita(std::vector<NotaGP4>& notas) {
    std::vector<Nota*> ponteiros;
    ponteiros.reserve(notas.size());
    for (NotaGP4& nota : notas) {
        // The pointers stay valid because notas is not resized before aplicarDedilhado has
        // returned.
        ponteiros.push_back(&nota);
    }
    EspecialistaRF(std::move(ponteiros)).aplicarDedilhado();
}

std::unique_ptr<SequenciaED> criarSequenciaElementos(const std::vector<NotaGP4>& notas) {
    auto sequencia = std::make_unique<SequenciaED>(std::vector<int>{50, 50, 50});
    for (const NotaGP4& nota : notas) {
        sequencia->adicionar(ElementoPadrao(nota));
    }
    return sequencia;
}

std::string detectarPadroes(const std::vector<NotaGP4>& notas, int n, const std::string& arquivo) {
    // Runs of 1 to 6 elements, prototypes of at least 3 elements met in at least 5 similar pairs,
    // unit edit costs and no overlap; a threshold of 1.0 means only runs at distance 0 count as
    // similar.
    ConfiguracaoComparador configuracao(7, 3, 0, 1, 1, 5, 1.0, n);
    std::unique_ptr<SequenciaED> sequencia = criarSequenciaElementos(notas);
    ComparadorPY comparador(*sequencia, configuracao);
    std::string texto;
    const ColecaoPrototipo& prototipos = comparador.getPrototipos();
    for (int p = 0; p < prototipos.size(); ++p) {
        const SubSequencia& run = *prototipos.getElement(p);
        for (int k = 0; k < run.tamanho; ++k) {
            // The text of attribute 0 of each element in the run is appended with no separator.
            texto += sequencia->getElementoPosicao(run.inicio + k)->getAtributo(0).getTexto();
        }
        texto += "\n";
    }
    EscritaSegura::gravar(arquivo, texto);
    return texto;
}

} // namespace AnaliseDedilhado
