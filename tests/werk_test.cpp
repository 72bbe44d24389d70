// A job as a file and as a link: what one front end writes, the other reads
// to the same fields, in its own number format; and anything else is
// refused with a line that says what is wrong.
#include "koppeling.h"
#include "talen.h"
#include "werkbestand.h"

#include <gtest/gtest.h>

namespace {

// Dutch writes 2400,5 and may group as 5.100; English uses the point for decimals. Having both
// lets one test write in the first notation and read in the second. The lookup result is
// dereferenced unchecked, so both names must be known to it.
const regels::NotatieGetallen nederlands(*notatieVoor("nl_NL"));
const regels::NotatieGetallen engels(*notatieVoor("en_US"));
// A path without query or fragment, so that tests can append their own.
const std::string pagina = "https://versleping.example/pagina/index.html";

// A job that is valid in every field it fills, with numbers in neutral form. The refusal tests
// spoil one spot of it at a time, so a second error in here would make them report the wrong
// reason.
regels::Werk gewoon()
{
    regels::Werk w;
    w.hoek = "45";
    w.diameter = "150";
    w.versleping = "400";
    w.hoek2 = "45";
    w.diameter2 = "150";
    w.n1000 = "0";
    w.n500 = "1";
    w.n330 = "0";
    w.n200 = "0";
    w.hoogte = "2600";
    w.doorvoeren = "2490-2510";
    w.rij = "45_0_1_0_0_45_150_400";
    return w;
}

// The jobs a round trip must keep whole: the plain one, a tall one with six
// passages and odd decimals, a half-typed one, and every kind of text.
std::vector<regels::Werk> werken()
{
    // The empty braces add a job with no field filled. It must survive a file, while for a link it
    // is the exception.
    std::vector<regels::Werk> uit{gewoon(), {}};
    regels::Werk hoog = gewoon();
    hoog.hoogte = "150000";
    // Sixteen significant digits: a writer that stops at fifteen would turn this into 700 and the
    // job would come back changed.
    hoog.versleping = "700.0000000000001";
    hoog.maxover = "12.5";
    hoog.alle = true;
    hoog.minstens = true;
    hoog.doorvoeren = "2400.5-2650;5100-5400;30000-30300;60000-60300;90000-90300;120000-120300";
    // Quotes need escaping in JSON, and &, ? and % have a meaning of their own in a link. The dash
    // is there for text beyond ASCII, and the line break in the note below for text of more than
    // one line.
    hoog.referentie = "Fam. Jansen, Dorpsstraat 1 & 2 — 100% \"nieuw\"?";
    hoog.notitie = "Eerste regel\nTweede regel: Ø150, 45°";
    uit.push_back(hoog);
    regels::Werk half = gewoon();
    // Letters o instead of zeros, so this is no number and has to travel as text.
    half.versleping = "4oo";
    half.hoogte = "2400,5"; // not read in the sender's format: kept as typed
    half.doorvoeren = "2400-hoog";
    half.rij.clear();
    uit.push_back(half);
    // Choices from the lists and nothing else: an angle below without its diameter, and 10 as the
    // highest number of sections that is accepted.
    regels::Werk lijsten;
    lijsten.hoek = "15";
    lijsten.diameter = "250";
    lijsten.hoek2 = "30";
    lijsten.n200 = "10";
    uit.push_back(lijsten);
    return uit;
}

} // namespace

TEST(Werk, EenBestandLeestTerugAlsHetzelfdeWerk)
{
    for (const regels::Werk &w : werken()) {
        const std::string bestand = regels::alsBestand(w);
        const auto terug = regels::uitBestand(bestand);
        // ASSERT and not EXPECT, because the next line dereferences the job and must not run
        // without one.
        ASSERT_TRUE(terug.werk) << bestand << terug.melding;
        EXPECT_EQ(*terug.werk, w) << bestand;
    }
}

TEST(Werk, EenKoppelingLeestTerugAlsHetzelfdeWerk)
{
    for (const regels::Werk &w : werken()) {
        // The given address already has a query and a fragment, yet the link has to start with the
        // bare page followed by its own question mark.
        const std::string koppeling = regels::alsKoppeling(w, pagina + "?oud=1#plan");
        // rfind with position 0 can match only at the very start, so it works as a starts-with
        // test. For the empty job that must be false: there is nothing to put in a query.
        EXPECT_EQ(koppeling.rfind(pagina + "?", 0) == 0, w != regels::Werk{}) << koppeling;
        const auto terug = regels::uitKoppeling(koppeling);
        // A link without a single field is refused on reading, so the empty job has no round trip
        // to compare.
        if (w == regels::Werk{}) {
            EXPECT_FALSE(terug.werk);
            continue;
        }
        ASSERT_TRUE(terug.werk) << koppeling << terug.melding;
        EXPECT_EQ(*terug.werk, w) << koppeling;
    }
}

TEST(Werk, HetBestandSchrijftGetallenNeutraalEnLeesbaar)
{
    regels::Werk w = gewoon();
    w.hoogte = "2400.5";
    w.doorvoeren = "2400.5-2650";
    const std::string bestand = regels::alsBestand(w);
    // Numbers stand without quotes and with a decimal point, whatever notation the user types in.
    // The row with its underscores is no number and stays a quoted text.
    for (const char *deel : {"\"versie\": 1", "\"hoek\": 45", "\"versleping\": 400",
                             "\"hoogte\": 2400.5", "2400.5,", "\"rij\": \"45_0_1_0_0_45_150_400\""})
        EXPECT_NE(bestand.find(deel), std::string::npos) << deel << "\n" << bestand;
}

// What the page's link looked like before and after the passages went
// neutral, and a link the page writes today: each opens as it did.
TEST(Werk, ElkeKoppelingVanDePaginaOpentNog)
{
    // %3B is the escaped semicolon between two passages. The part notatie=neutraal tells the
    // reader that the passages use a decimal point.
    const std::string nieuw = pagina +
                              "?hoek=45&diameter=150&versleping=400.5&hoogte=2400.5&alle=ja"
                              "&doorvoeren=2400.5-2650%3B5100-5400&notatie=neutraal"
                              "&rij=45_0_1_0_0_45_150_400.5";
    auto a = regels::uitKoppeling(nieuw);
    ASSERT_TRUE(a.werk) << a.melding;
    EXPECT_EQ(a.werk->doorvoeren, "2400.5-2650;5100-5400");
    EXPECT_TRUE(a.werk->alle);
    // The link does not mention this option, and a missing option reads as off.
    EXPECT_FALSE(a.werk->minstens);
    EXPECT_EQ(regels::uitNeutraal(a.werk->hoogte, nederlands), "2400,5");
    // For display the decimal point becomes a comma and a space follows the semicolon; neither is
    // part of the neutral form above.
    EXPECT_EQ(regels::doorvoerenUitNeutraal(a.werk->doorvoeren, nederlands),
              "2400,5-2650; 5100-5400");

    // An older form without notatie. Its whole numbers have no separators, so they read the same
    // in either notation. The plus sign in a query stands for a space, which is kept.
    auto oud = regels::uitKoppeling(pagina + "?hoek=30&doorvoeren=2400-2650%3B+5100-5400");
    ASSERT_TRUE(oud.werk);
    EXPECT_EQ(oud.werk->doorvoeren, "2400-2650; 5100-5400");
    EXPECT_FALSE(oud.doorvoerenWeggelaten);
    // Without notatie, 2.400 may be 2400 grouped the Dutch way or the decimal 2.4. The passages
    // are left out and flagged instead of guessed, and the rest of the job still opens.
    auto dubbelzinnig = regels::uitKoppeling(pagina + "?hoek=30&doorvoeren=2.400-2.650");
    ASSERT_TRUE(dubbelzinnig.werk);
    EXPECT_EQ(dubbelzinnig.werk->doorvoeren, "");
    EXPECT_TRUE(dubbelzinnig.doorvoerenWeggelaten);
}

TEST(Werk, GetyptInDeEneNotatieKomtAanInDeAndere)
{
    EXPECT_EQ(regels::naarNeutraal("400,5", nederlands), "400.5");
    EXPECT_EQ(regels::uitNeutraal("400.5", engels), "400.5");
    // In neutral form the point is a decimal point, so this is one and a half and not fifteen
    // hundred; the zeros at the end fall away.
    EXPECT_EQ(regels::uitNeutraal("1.500", nederlands), "1,5");
    // What cannot be read as a number passes through unchanged in both directions, so a half-typed
    // value is not lost.
    EXPECT_EQ(regels::naarNeutraal("4oo", nederlands), "4oo");
    EXPECT_EQ(regels::uitNeutraal("4oo", engels), "4oo");
    // No grouping is added: a comma in 100,000 could be misread when the text is taken over in the
    // other notation.
    EXPECT_EQ(regels::uitNeutraal("100000", engels), "100000");
    // Takes an en dash for a hyphen, drops the spaces and the last semicolon, and reads 5.100 as a
    // Dutch 5100.
    const std::string neutraal =
        regels::doorvoerenNaarNeutraal("2400,5\u20132650 ; 5.100-5.400;", nederlands);
    EXPECT_EQ(neutraal, "2400.5-2650;5100-5400");
    EXPECT_EQ(regels::doorvoerenUitNeutraal(neutraal, engels), "2400.5-2650; 5100-5400");
    // One bound that is no number keeps the whole text as typed.
    EXPECT_EQ(regels::doorvoerenNaarNeutraal("2400-hoog", nederlands), "2400-hoog");
    EXPECT_EQ(regels::doorvoerenNaarNeutraal("", nederlands), "");
}

TEST(Werk, WatGeenWerkIsKrijgtZijnReden)
{
    const std::string goed = regels::alsBestand(gewoon());
    // Returns a changed copy of the good file with the first match replaced. The check reports
    // when the searched text is no longer in what the writer produces, as a case would then not
    // test what it says. It is an EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    auto vervang = [&goed](const std::string &van, const std::string &naar) {
        std::string uit = goed;
        const auto plaats = uit.find(van);
        EXPECT_NE(plaats, std::string::npos) << van;
        return uit.replace(plaats, van.size(), naar);
    };
    const struct
    {
        std::string inhoud;
        // Part of the expected message, not all of it. Neighbouring cases show where the reasons
        // part: 2 as version is too new, but "1" in quotes counts as missing; 11 sections is out
        // of range, and so is 1.5, which is not a whole number.
        std::string reden;
    } gevallen[] = {
        {"", "leeg"},
        {" \n", "leeg"},
        {"dit is tekst", "geen JSON"},
        {goed.substr(0, goed.size() / 2), "onvolledig"},
        {"[1, 2]", "ander soort JSON"},
        {"{\"naam\": \"x\", \"versie\": 1}", "ander soort JSON"},
        {vervang("\"versie\": 1", "\"versie\": 2"), "nieuwere Versleping (formaat 2)"},
        {vervang("\"versie\": 1", "\"versie\": \"1\""), "versie van het formaat ontbreekt"},
        {vervang("\"hoek\": 45", "\"hoek\": 17"), "de hoek 17\u00b0 staat niet in de lijst"},
        {vervang("\"diameter\": 150", "\"diameter\": 151"), "diameter 151 mm is er niet bij 45"},
        {vervang("\"n500\": 1", "\"n500\": 11"), "500 mm (11) ligt niet tussen 0 en 10"},
        {vervang("\"n500\": 1", "\"n500\": 1.5"), "500 mm (1.5) ligt niet tussen"},
        {vervang("\"n500\": 1", "\"n500\": \"1\""), "\u201cn500\u201d heeft een verkeerde waarde"},
        {vervang("\"versleping\": 400", "\"versleping\": 1e999"), "geen JSON"},
        {vervang("\"versleping\": 400", "\"versleping\": [400]"), "\u201cversleping\u201d heeft"},
        {vervang("\"hoogte\": 2600", "\"hoogte\": \"" + std::string(101, 'x') + "\""),
         "langer dan 100 tekens"},
        {vervang("\"alle\": false", "\"alle\": \"ja\""), "\u201calle\u201d heeft"},
        {vervang("2490,", "\"laag\","), "\u201cdoorvoeren\u201d heeft"},
        {vervang("\"rij\": \"45_0_1", "\"rij\": \"45_0_x"), "overgenomen rij is onleesbaar"},
        {vervang("\"referentie\": \"\"", "\"referentie\": \"a\\u0000b\""), "geen tekst"},
        {std::string(10 * 1024 * 1024, ' '), "te groot"},
    };
    // 300 is a real diameter, but not one that goes with 15 degrees, so the pair must be refused
    // although each value is known. The writer puts it in the file as it is; the reader is the one
    // that refuses.
    regels::Werk smal = gewoon();
    smal.hoek = "15";
    smal.diameter = "300";
    const std::string smalBestand = regels::alsBestand(smal);
    for (const auto &geval : gevallen) {
        const auto uit = regels::uitBestand(geval.inhoud);
        // Shows at most 300 characters, as one of the cases is ten megabytes of spaces.
        EXPECT_FALSE(uit.werk) << geval.inhoud.substr(0, 300);
        EXPECT_NE(uit.melding.find(geval.reden), std::string::npos)
            << geval.reden << " / " << uit.melding;
    }
    EXPECT_NE(regels::uitBestand(smalBestand).melding.find("diameter 300 mm is er niet bij 15"),
              std::string::npos);
    // The size can be judged before any content is read. The limit itself is still allowed:
    // exactly grootsteWerkbestand gives an empty message.
    EXPECT_NE(regels::bestandsgrootteFout(10 * 1024 * 1024).find("te groot"), std::string::npos);
    EXPECT_EQ(regels::bestandsgrootteFout(regels::grootsteWerkbestand), "");
}

TEST(Werk, EenBeschadigdeKoppelingKrijgtZijnReden)
{
    const struct
    {
        // Pasted straight behind the page address, so each non-empty case brings its own question
        // mark. The first two show that no query and a query with unknown names end the same way.
        // Further down, 1e999 is beyond what a double can hold, the byte FF does not occur in
        // UTF-8, and 201 characters is one over the limit.
        std::string query;
        std::string reden;
    } gevallen[] = {
        {"", "geen werk van Versleping"},
        {"?q=zoek", "geen werk van Versleping"},
        {"?hoek=17", "de hoek 17\u00b0"},
        {"?hoek=45&diameter=abc", "diameter abc mm is er niet bij 45"},
        {"?n1000=-1", "1000 mm (-1) ligt niet tussen"},
        {"?alle=misschien", "\u201calle\u201d heeft"},
        {"?doorvoeren=2400-&notatie=neutraal", "doorvoeren zijn beschadigd"},
        {"?rij=45_1", "rij is onleesbaar"},
        {"?versleping=1e999", "geen getal"},
        {"?versleping=%FF", "geen tekst"},
        {"?notitie=%E0%91%8A", "geen tekst"}, // overlong, found by the fuzz target
        {"?notitie=%ED%A0%80", "geen tekst"}, // a surrogate
        {"?referentie=" + std::string(201, 'a'), "langer dan 200"},
    };
    for (const auto &geval : gevallen) {
        const auto uit = regels::uitKoppeling(pagina + geval.query);
        EXPECT_FALSE(uit.werk) << geval.query;
        EXPECT_NE(uit.melding.find(geval.reden), std::string::npos)
            << geval.query << " / " << uit.melding;
        // Links must not get a message with this phrase in it, even where the reason, such as the
        // angle of 17, is the same one a file would get.
        EXPECT_EQ(uit.melding.find("In het werk"), std::string::npos) << uit.melding;
    }
}

TEST(Werk, AlleenEenWebadresDraagtEenKoppeling)
{
    // Needs http or https and a host after it. An address with a port will do; a bare name, a file
    // address, a scheme without host and a host with a space will not.
    EXPECT_TRUE(regels::isWebadres("https://example.nl/versleping/"));
    EXPECT_TRUE(regels::isWebadres("http://192.168.1.5:8080/"));
    for (const char *geen : {"", "example.nl", "file:///tmp/x", "https://", "https://a b/"})
        EXPECT_FALSE(regels::isWebadres(geen)) << geen;
}

// Whatever the fields hold, the job written from them reads back.
TEST(Werk, ElkVeldGeeftEenWerkDatTerugleest)
{
    // Typed in Dutch notation, with nearly every field wrong in its own way: unknown, out of
    // range, too long or with control characters in it.
    regels::Werk getypt;
    getypt.hoek = "17"; // typed in the editable list, not picked
    getypt.diameter = "150";
    getypt.hoek2 = "15";
    // 300 does not go with the 15 above it, so this field is dropped while its angle stays.
    getypt.diameter2 = "300";
    getypt.n1000 = "12";
    getypt.versleping = std::string(150, '4'); // a number: never cut short
    getypt.maxover = std::string(150, 'x');
    getypt.hoogte = "2400\t5";
    getypt.doorvoeren = "2400,5-2650";
    getypt.rij = "kapot";
    getypt.referentie = std::string(250, 'r');
    getypt.notitie = "regel\r\nregel";
    // This step, and not the file writer, is what turns loose input into a job that the reader
    // accepts.
    const regels::Werk w = regels::alsNeutraal(getypt, nederlands);
    EXPECT_EQ(w.hoek, "");
    // 150 is a known diameter, but it is dropped along with the angle it depends on.
    EXPECT_EQ(w.diameter, "");
    EXPECT_EQ(w.hoek2, "15");
    EXPECT_EQ(w.diameter2, "");
    EXPECT_EQ(w.n1000, "");
    // Compared by value and not by text: the 150 digits are over the length limit, so the number
    // has to be written shorter while its value stays the same.
    EXPECT_EQ(regels::neutraalGetal(w.versleping), nederlands.lees(getypt.versleping));
    EXPECT_LE(w.versleping.size(), regels::langsteVeld);
    // Text that is no number has no shorter way to be written and is cut at the limit.
    EXPECT_EQ(w.maxover, std::string(regels::langsteVeld, 'x'));
    // The tab becomes a space, and the result, still no number, is kept as text.
    EXPECT_EQ(w.hoogte, "2400 5");
    EXPECT_EQ(w.doorvoeren, "2400.5-2650");
    EXPECT_EQ(w.rij, "");
    EXPECT_EQ(w.referentie.size(), regels::langsteReferentie);
    // The carriage return turns into a space and the line feed stays, so the note keeps its two
    // lines.
    EXPECT_EQ(w.notitie, "regel \nregel");
    const auto terug = regels::uitBestand(regels::alsBestand(w));
    ASSERT_TRUE(terug.werk) << terug.melding;
    EXPECT_EQ(*terug.werk, w);
    // Back to the user's own notation: the decimal point that was stored shows as a comma again.
    EXPECT_EQ(regels::alsGetypt(w, nederlands).doorvoeren, "2400,5-2650");
}

// Found by the fuzz target: a link's "0999" read as typed and written to a
// file as 999 read back as another job. Both readers give the neutral form.
TEST(Werk, EenGetalUitEenKoppelingIsNeutraalAlsInEenBestand)
{
    // Four spellings that differ from the neutral form: a leading zero, a zero at the end, an
    // exponent, and both kinds of zero in a passage.
    const auto gelezen =
        regels::uitKoppeling("https://example.nl/?versleping=0999&hoogte=2400.50&maxover=5e1"
                             "&doorvoeren=02400-2650.0&notatie=neutraal");
    ASSERT_TRUE(gelezen.werk) << gelezen.melding;
    EXPECT_EQ(gelezen.werk->versleping, "999");
    EXPECT_EQ(gelezen.werk->hoogte, "2400.5");
    EXPECT_EQ(gelezen.werk->maxover, "50");
    EXPECT_EQ(gelezen.werk->doorvoeren, "2400-2650");
    // With the spelling already settled when the link is read, writing and reading a file has
    // nothing left to change.
    const auto bestand = regels::uitBestand(regels::alsBestand(*gelezen.werk));
    ASSERT_TRUE(bestand.werk);
    EXPECT_EQ(*bestand.werk, *gelezen.werk);
    // A number in quotes is brought to the neutral form as well, so 0999 becomes 999 here too. The
    // file also shows that a job may leave out every other field.
    const auto tekst = regels::uitBestand(
        "{\"soort\": \"versleping-werk\", \"versie\": 1, \"versleping\": \"0999\"}");
    ASSERT_TRUE(tekst.werk);
    EXPECT_EQ(tekst.werk->versleping, "999");
}
