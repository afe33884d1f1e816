/*
 * Supplies the questionnaire, the planet durations and the category captions as function-local
 * statics, built on the first call and kept until exit, so the returned references stay valid.
 * Questions and planets remain raw entry text here; ParseQuestionnaire and ParsePlanetTable cut it
 * later, and a slip in the planet text surfaces only then, as BrokenContent. BuiltIn bundles both
 * with the pools into one value that can be altered without touching the statics, while the
 * captions stay outside the bundle.
 */
#include "content/content_tables.h"

#include "content/category_pools.h"

// Position carries meaning: ParseQuestionnaire numbers the answers straight through the table, so
// the five questions own answers 1-9, 10-13, 14-19, 20-32 and 33-42. CategorySeeds weighs answer
// numbers, so inserting or moving an answer changes the resulting text orders: in category 1 the
// first question's answer 2 adds 11 * 2 = 22 to the seed, answer 3 adds 33. A sixth question would
// also need AnswerCount, the weights and the rotations extended.
const QString &QuestionTableText()
{
    // No text may contain "_" itself, because that would start a new entry and shift the numbers
    // after it.
    static const QString text = QStringLiteral("_*Was ist der Ort von deiner Gebuhrt?"
                                               "_ein Krankenhaus"
                                               "_ein Auto auf dem Weg zu einem Krankenhaus"
                                               "_ein Supermarkt oder ein Kino"
                                               "_eine Sporthalle oder eine Kirche"
                                               "_ein Friedhof oder ein Zirkus-Zelt"
                                               "_ein Tunnel oder eine Brücke"
                                               "_ein U-Boot oder eine U-Bahn"
                                               "_zu Hause (in der Heimat)"
                                               "_anderswo oder unbekannt"
                                               "_*Was ist die Uhrzeit von deiner Gebuhrt?\r\n"
                                               "(Wenn nicht bekannt: Was ist die Uhrzeit von deiner\r\n"
                                               "Zeugung? Wenn ebenfalls nicht bekannt: Bitte über\r\n"
                                               "die Uhrzeit von deiner Zeugung Vermuhtung machen.)"
                                               "_morgens oder vormittags"
                                               "_beim Mittagessen"
                                               "_nachmittags"
                                               "_abends oder noch später"
                                               "_*Was ist dein Geschlechts-Trieb?"
                                               "_ich bin heterosexuell oder homosexuell"
                                               "_ich bin heterosexuell und homosexuell"
                                               "_ich mache Selbstbefruchtung"
                                               "_ich bin unsexuell oder geschlechtsneutral"
                                               "_oh, das weiß ich noch gar nicht, gute Frage"
                                               "_ich will das nicht verrahten"
                                               "_*Was ist dein Stärnzeichen?"
                                               "_Zwilling oder Widder oder Zwitter"
                                               "_Löwe oder Tiger"
                                               "_Krebs oder Skorbut"
                                               "_Schürze"
                                               "_der große Wagen"
                                               "_Fischgesicht"
                                               "_Wassermelone"
                                               "_Meerjungfrau"
                                               "_Stier oder Kuh"
                                               "_Stuhrbock oder Stuhrzicke"
                                               "_Star Trek oder Star Wars"
                                               "_irgend ein chinesisches Stärnzeichen"
                                               "_was anderes oder unbekannt"
                                               "_*Was ist deine Stimmung jetzt?"
                                               "_ich bin gut drauf und will Spaß haben (= Lustig-Tüp)"
                                               "_ich bin voll aufgeladen und leistungsbereit (= Paua-Tüp)"
                                               "_ich bin traurig (= Heulsuse-Tüp)"
                                               "_ich habe Sehnsucht nach Liebe (= Kuschel-Tüp)"
                                               "_ich bin sehr lustvoll (= Geil-Tüp)"
                                               "_ich brauche dringend wieder einen Gammel-Tag (= Faul-Tüp)"
                                               "_ich fühle mich durchschnittlich (= Langweilig-Tüp)"
                                               "_ich habe keine Stimmung (= Scheintot-Tüp)"
                                               "_meine Stimmung weiß ich erst dann, wenn ich in einen Spiegel\r\n"
                                               "gesehen habe (= Spiegel-Tüp)"
                                               "_diese Fragen hier sind anstrengend und unlustig (= Mecker-Tüp)");
    return text;
}

// ParsePlanetEntry demands exactly four fields, so a name must not contain a blank. The extra
// blanks that align the columns are harmless, since empty pieces are dropped: "Mars    1 10 30"
// still gives four fields and becomes delays of 10 and 100 ticks and a duration of 300.
const QString &PlanetTableText()
{
    static const QString text =
        QStringLiteral("_Merkuhr 3 4 14_Mars    1 10 30_Venus   3 18 31_Jupiter 2 11 25_Saturn  2 10 22"
                       "_Uhranus 1 11 24_Neptun  2 12 36_Pluto   3 14 43_Ceres   3 15 32_Eris    2 16 40"
                       "_Alvin   3 49 0_Dave    4 50 0_Sonne   1 13 26");
    return text;
}

// Element 0 belongs to category 1, so category k reads element k - 1. A missing caption would
// still compile and leave an empty string at the end.
const std::array<QString, CategoryCount> &CategoryCaptions()
{
    static const std::array<QString, CategoryCount> captions = {
        QStringLiteral(" Gesundheit "), QStringLiteral(" Geld "),        QStringLiteral(" Beruf "),
        QStringLiteral(" Liebe "),      QStringLiteral(" Ficki-Ficki "), QStringLiteral(" das passiert \r\n außerdem "),
    };
    return captions;
}

// The values follow the member order of ContentTables. Questions and planets have the same type,
// so swapping them would compile and fail only when the tables are parsed.
ContentTables ContentTables::BuiltIn()
{
    return {QuestionTableText(), PlanetTableText(), CategoryPoolTexts()};
}
