// A fed random source that notes, for each draw, how many reseeds came before it: tests check
// which draws reseed first and in which order the draws are made.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/forms/vb.h"

class Tirages {
public:
    // The draws return `valeurs` in turn, then `ensuite` when given (else the test fails).
    explicit Tirages(std::vector<double> valeurs, std::optional<double> ensuite = std::nullopt) : etat_(std::make_shared<Etat>()) {
        etat_->valeurs = std::move(valeurs);
        etat_->ensuite = ensuite;
        etat_->depart = RandomizeCount();
        auto etat = etat_;
        SetRndSource([etat] {
            const size_t i = etat->reseeds.size();
            etat->reseeds.push_back(RandomizeCount() - etat->depart);
            if (i < etat->valeurs.size()) return etat->valeurs[i];
            if (etat->ensuite) return *etat->ensuite;
            ADD_FAILURE() << "more random draws than fed";
            return 0.0;
        });
    }
    // Number of draws made so far.
    int appels() const { return int(etat_->reseeds.size()); }
    // For each draw made, the reseeds since the source was set.
    const std::vector<int>& reseeds() const { return etat_->reseeds; }
    // Reseeds since the source was set.
    int reseedsDepuis() const { return RandomizeCount() - etat_->depart; }

    // The value that draws k among n (1..n or 0..n-1 alike).
    static double Valeur(int k0, int n) { return (k0 + 0.5) / n; }

private:
    struct Etat {
        std::vector<double> valeurs;
        std::optional<double> ensuite;
        std::vector<int> reseeds;
        int depart = 0;
    };
    std::shared_ptr<Etat> etat_;
};
