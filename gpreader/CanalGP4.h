/*
 * Holds one channel record's instrument number and six mixer values as plain ints; setters store
 * what they are given with no range check, and every field stays 0 until set.
 */
#pragma once

// One of the song's 64 MIDI channel settings, as stored.
class CanalGP4 {
public:
    // The reader fills the instrument from a 4-byte int and each of the six mixer values from one
    // signed byte, so a stored byte above 127 arrives here negative.
    int getInstrumento() const { return instrumento_; }
    void setInstrumento(int instrumento) { instrumento_ = instrumento; }
    int getVolume() const { return volume_; }
    void setVolume(int volume) { volume_ = volume; }
    int getBalanco() const { return balanco_; }
    void setBalanco(int balanco) { balanco_ = balanco; }
    int getChorus() const { return chorus_; }
    void setChorus(int chorus) { chorus_ = chorus; }
    int getReverb() const { return reverb_; }
    void setReverb(int reverb) { reverb_ = reverb; }
    int getPhaser() const { return phaser_; }
    void setPhaser(int phaser) { phaser_ = phaser; }
    int getTremolo() const { return tremolo_; }
    void setTremolo(int tremolo) { tremolo_ = tremolo; }

private:
    int instrumento_ = 0;
    int volume_ = 0;
    int balanco_ = 0;
    int chorus_ = 0;
    int reverb_ = 0;
    int phaser_ = 0;
    int tremolo_ = 0;
};
