#pragma once

// A display colour of a track or a marker. The fourth value has no source in the file and stays 0.
class CorRGB {
public:
    CorRGB() = default;
    CorRGB(int vermelho, int verde, int azul) : vermelho_(vermelho), verde_(verde), azul_(azul) {}

    int getVermelho() const { return vermelho_; }
    int getVerde() const { return verde_; }
    int getAzul() const { return azul_; }
    int getAlfa() const { return alfa_; }

private:
    int vermelho_ = 0;
    int verde_ = 0;
    int azul_ = 0;
    int alfa_ = 0;
};
