// The table of section 9 of a translation file: messages. One row per key, naming the targets
// that the line's text goes to, in order. A window's new control joins by a row here and a
// member of that name (language/WindowTargetRows.cpp).
// clang-format off
#include "language/SectionTables.h"

namespace language {
namespace {

using K = Target_Kind;
// Arrays and rows are tied by name alone: t0 is handed to the row keyed {9, 0, 0, 1, 1}, t1 to the
// next row, and so on down to t265. Nothing but that name in the last column links the two lists,
// so a shifted or swapped name still compiles and sends a message to another message's target. The
// outer braces hold the list and the inner ones a single Target, so a key that feeds two places
// takes a second inner pair in the same array.
constexpr Target t0[] = {{K::Text, nullptr, 328}};
// The key of this row ends in 4, not 2, because 2 and 3 have no row. From here to t24 the last
// number of the key is the array's index plus 3: t1 gives 4 and t24 gives 27. That offset changes
// several times further down, so read the key from the row and never work it out from the array's
// name.
constexpr Target t1[] = {{K::Text, nullptr, 329}};
constexpr Target t2[] = {{K::Text, nullptr, 330}};
// The middle field is nullptr in every array of this table. A target here is told apart by its
// kind and its number alone, so this one is the pair Text and 331.
constexpr Target t3[] = {{K::Text, nullptr, 331}};
constexpr Target t4[] = {{K::Text, nullptr, 332}};
constexpr Target t5[] = {{K::Text, nullptr, 333}};
constexpr Target t6[] = {{K::Text, nullptr, 334}};
constexpr Target t7[] = {{K::Text, nullptr, 335}};
// Most messages are three parts joined by '|', and the first two can be halves of one sentence.
// This one breaks after "available for" and goes on with "communication with radiometer!", then
// ends with "No Port". A translation has to be cut so that its two halves still read on from each
// other, with two bars in all.
constexpr Target t8[] = {{K::Text, nullptr, 336}};
constexpr Target t9[] = {{K::Text, nullptr, 337}};
// The text for this target is "Master radiometer not calibrated!| | ", where the second and third
// parts are single blanks. The bars stay even with nothing to say between them, so the message
// still counts as three parts. Dropping a blank part together with its bar would move whatever
// follows it one place forward.
constexpr Target t10[] = {{K::Text, nullptr, 338}};
constexpr Target t11[] = {{K::Text, nullptr, 339}};
constexpr Target t12[] = {{K::Text, nullptr, 340}};
// t13 to t15 repeat for the Slave radiometer what t10 to t12 say for the Master: not calibrated,
// file corrupted, no answer. The wording differs only in that one word, but each has its own key
// and number, so a change to one sentence has to be made in its twin as well.
constexpr Target t13[] = {{K::Text, nullptr, 341}};
constexpr Target t14[] = {{K::Text, nullptr, 342}};
constexpr Target t15[] = {{K::Text, nullptr, 343}};
constexpr Target t16[] = {{K::Text, nullptr, 344}};
constexpr Target t17[] = {{K::Text, nullptr, 345}};
constexpr Target t18[] = {{K::Text, nullptr, 346}};
constexpr Target t19[] = {{K::Text, nullptr, 347}};
// This is the first message with a printf-style conversion, and the kind changes with it: texts
// that hold a '%' conversion are Format here, and the rest are Text. The two kinds are numbered
// separately. Text stops at 347 in t19, Format runs from 53 to 57 in t20 to t24, and Text goes on
// at 348 in t25. Adding a '%d' to a plain message therefore means a new kind and a number from the
// other series.
constexpr Target t20[] = {{K::Format, nullptr, 53}};
constexpr Target t21[] = {{K::Format, nullptr, 54}};
constexpr Target t22[] = {{K::Format, nullptr, 55}};
constexpr Target t23[] = {{K::Format, nullptr, 56}};
// As in the four before it, "COM%d" takes one integer, so a port number of 3 reads as COM3. A
// translated text must keep exactly one %d. With none the port number is lost, and with a second
// one, or with %s in its place, the formatting would read an argument that isn't there or has the
// wrong type.
constexpr Target t24[] = {{K::Format, nullptr, 57}};
// The key jumps from 27 to 30 here while the arrays go on without a break, so the offset between
// index and key grows to 5: t25 has 30 and t40 has 45. The Text number carries on from t19, since
// the five Format targets in between used none of that series: 328 + 25 - 5 = 348.
constexpr Target t25[] = {{K::Text, nullptr, 348}};
constexpr Target t26[] = {{K::Text, nullptr, 349}};
constexpr Target t27[] = {{K::Text, nullptr, 350}};
constexpr Target t28[] = {{K::Text, nullptr, 351}};
constexpr Target t29[] = {{K::Text, nullptr, 352}};
constexpr Target t30[] = {{K::Text, nullptr, 353}};
constexpr Target t31[] = {{K::Text, nullptr, 354}};
constexpr Target t32[] = {{K::Text, nullptr, 355}};
// The whole second part of this message is "%s", between "Attention:" and "Version Mismatch". What
// the user reads in the middle comes from the caller at run time, so this row can only translate
// the words around it.
constexpr Target t33[] = {{K::Format, nullptr, 58}};
constexpr Target t34[] = {{K::Text, nullptr, 356}};
constexpr Target t35[] = {{K::Text, nullptr, 357}};
// The floating point messages share their second and third parts and differ only in the function
// name quoted in the first. Some of those names are close: this one has 'calc_absolute_humidity',
// t64 has 'Level2Process::Calc_Absolute_Humidity', t93 has 'TransTBtoAD::calc_absolute_humidity'
// and t226 has 'Form1::calc_absolute_humidity'. The quoted name is what tells the reports apart,
// so it should stay untranslated, with its case and its qualifier.
constexpr Target t36[] = {{K::Text, nullptr, 358}};
constexpr Target t37[] = {{K::Text, nullptr, 359}};
constexpr Target t38[] = {{K::Text, nullptr, 360}};
constexpr Target t39[] = {{K::Text, nullptr, 361}};
// Here "%s" is the complete first part and the fixed words start after the first bar, as "not
// found!". The inserted text is thus the subject of the sentence, and a translation has to work
// with any subject in front of it. t66, t76, t77 and t78 are built the same way.
constexpr Target t40[] = {{K::Format, nullptr, 59}};
// This row stands alone between two gaps: its key ends in 47, while 46 and 48 to 58 have no row.
// The gaps cost nothing, since the arrays and target numbers don't follow the key.
constexpr Target t41[] = {{K::Text, nullptr, 362}};
// From here to t92 the last number of the key is the index plus 17, so t42 has 59 and t92 has 109.
constexpr Target t42[] = {{K::Text, nullptr, 363}};
constexpr Target t43[] = {{K::Text, nullptr, 364}};
constexpr Target t44[] = {{K::Text, nullptr, 365}};
constexpr Target t45[] = {{K::Text, nullptr, 366}};
constexpr Target t46[] = {{K::Text, nullptr, 367}};
constexpr Target t47[] = {{K::Text, nullptr, 368}};
constexpr Target t48[] = {{K::Text, nullptr, 369}};
constexpr Target t49[] = {{K::Text, nullptr, 370}};
constexpr Target t50[] = {{K::Text, nullptr, 371}};
constexpr Target t51[] = {{K::Text, nullptr, 372}};
constexpr Target t52[] = {{K::Text, nullptr, 373}};
constexpr Target t53[] = {{K::Text, nullptr, 374}};
constexpr Target t54[] = {{K::Text, nullptr, 375}};
constexpr Target t55[] = {{K::Text, nullptr, 376}};
constexpr Target t56[] = {{K::Text, nullptr, 377}};
constexpr Target t57[] = {{K::Text, nullptr, 378}};
constexpr Target t58[] = {{K::Text, nullptr, 379}};
constexpr Target t59[] = {{K::Text, nullptr, 380}};
constexpr Target t60[] = {{K::Text, nullptr, 381}};
constexpr Target t61[] = {{K::Text, nullptr, 382}};
constexpr Target t62[] = {{K::Text, nullptr, 383}};
// The text about 'Retrieve_Attenuation' occurs twice, word for word: here under {9, 0, 0, 1, 80}
// with number 384, and again at t94 under {9, 0, 0, 2, 2} with number 411. The same holds for the
// empty TPB file (t37 and t95) and the Water Vapour Profile Chart (t46 and t96). The English text
// is therefore no unique handle for a row. Only the key is, and both rows of such a pair need
// their translation.
constexpr Target t63[] = {{K::Text, nullptr, 384}};
constexpr Target t64[] = {{K::Text, nullptr, 385}};
constexpr Target t65[] = {{K::Text, nullptr, 386}};
// The inserted "%s" is followed by "retrieval file not found in archive! Can't load it.", which
// holds two sentences in one part. The split into parts follows the bars and not the punctuation,
// so this still counts as three.
constexpr Target t66[] = {{K::Format, nullptr, 60}};
constexpr Target t67[] = {{K::Text, nullptr, 387}};
constexpr Target t68[] = {{K::Text, nullptr, 388}};
constexpr Target t69[] = {{K::Text, nullptr, 389}};
constexpr Target t70[] = {{K::Text, nullptr, 390}};
constexpr Target t71[] = {{K::Text, nullptr, 391}};
constexpr Target t72[] = {{K::Text, nullptr, 392}};
constexpr Target t73[] = {{K::Text, nullptr, 393}};
constexpr Target t74[] = {{K::Text, nullptr, 394}};
constexpr Target t75[] = {{K::Text, nullptr, 395}};
// Three Format targets in a row, 61 to 63, hold the Text series at 395 until t79 takes 396. Each
// has a single "%s" as its first part. t76 and t78 also share the third part, "No Information", so
// the middle part alone says whether something is missing or merely has no samples.
constexpr Target t76[] = {{K::Format, nullptr, 61}};
constexpr Target t77[] = {{K::Format, nullptr, 62}};
constexpr Target t78[] = {{K::Format, nullptr, 63}};
constexpr Target t79[] = {{K::Text, nullptr, 396}};
constexpr Target t80[] = {{K::Text, nullptr, 397}};
constexpr Target t81[] = {{K::Text, nullptr, 398}};
constexpr Target t82[] = {{K::Text, nullptr, 399}};
constexpr Target t83[] = {{K::Text, nullptr, 400}};
constexpr Target t84[] = {{K::Text, nullptr, 401}};
constexpr Target t85[] = {{K::Text, nullptr, 402}};
constexpr Target t86[] = {{K::Text, nullptr, 403}};
constexpr Target t87[] = {{K::Text, nullptr, 404}};
constexpr Target t88[] = {{K::Text, nullptr, 405}};
constexpr Target t89[] = {{K::Text, nullptr, 406}};
constexpr Target t90[] = {{K::Text, nullptr, 407}};
constexpr Target t91[] = {{K::Text, nullptr, 408}};
// This is the last row of the first block of keys. The next row raises the fourth number of the
// key to 2 and starts the fifth again at 1, so {9, 0, 0, 1, 109} is followed by {9, 0, 0, 2, 1}.
constexpr Target t92[] = {{K::Text, nullptr, 409}};
// Only the key starts over at this point. The target number goes straight on from 409 to 410, so
// the fourth number of the key is not part of the target's number. In this block the keys have no
// gaps, and the fifth number is the index minus 92: t93 gives 1 and t192 gives 100.
constexpr Target t93[] = {{K::Text, nullptr, 410}};
constexpr Target t94[] = {{K::Text, nullptr, 411}};
constexpr Target t95[] = {{K::Text, nullptr, 412}};
constexpr Target t96[] = {{K::Text, nullptr, 413}};
constexpr Target t97[] = {{K::Text, nullptr, 414}};
constexpr Target t98[] = {{K::Text, nullptr, 415}};
constexpr Target t99[] = {{K::Text, nullptr, 416}};
constexpr Target t100[] = {{K::Text, nullptr, 417}};
constexpr Target t101[] = {{K::Text, nullptr, 418}};
constexpr Target t102[] = {{K::Text, nullptr, 419}};
// One "%s" fills the first part, so the reason for the stop comes from the caller, and the fixed
// parts only add that concatenation was aborted and why in general terms. With this target twelve
// Format targets have gone by, which is why Text resumes at 328 + 104 - 12 = 420 in t104.
constexpr Target t103[] = {{K::Format, nullptr, 64}};
constexpr Target t104[] = {{K::Text, nullptr, 420}};
// t105 and t106 have the same first and third parts and differ only in the second, where one names
// the version number and the other the customer code. If a translation merges or shortens that
// second part, the user can no longer tell which of the two entries is missing.
constexpr Target t105[] = {{K::Text, nullptr, 421}};
constexpr Target t106[] = {{K::Text, nullptr, 422}};
constexpr Target t107[] = {{K::Text, nullptr, 423}};
constexpr Target t108[] = {{K::Text, nullptr, 424}};
// From here on the messages quote the tag of a definition line, such as 'FR=...', 'AG=...' or
// 'AL=...'. The tag tells the user which line of the definition to look at, so it has to be
// carried over letter for letter, while the words around it may be translated.
constexpr Target t109[] = {{K::Text, nullptr, 425}};
constexpr Target t110[] = {{K::Text, nullptr, 426}};
constexpr Target t111[] = {{K::Text, nullptr, 427}};
// From t112 to t121 the messages come in pairs for one tag, first the number of columns and then
// the number of data lines: t112 and t113 for 'SL=...', t114 and t115 for 'SQ=...', then 'OS=...',
// 'TL=...' and 'TQ=...'. Within a pair only "columns" and "data lines" differ, so these two terms
// need clearly different translations. The sentence also runs across the first bar, with "not
// consistent!" opening the second part.
constexpr Target t112[] = {{K::Text, nullptr, 428}};
constexpr Target t113[] = {{K::Text, nullptr, 429}};
constexpr Target t114[] = {{K::Text, nullptr, 430}};
constexpr Target t115[] = {{K::Text, nullptr, 431}};
constexpr Target t116[] = {{K::Text, nullptr, 432}};
constexpr Target t117[] = {{K::Text, nullptr, 433}};
constexpr Target t118[] = {{K::Text, nullptr, 434}};
constexpr Target t119[] = {{K::Text, nullptr, 435}};
constexpr Target t120[] = {{K::Text, nullptr, 436}};
constexpr Target t121[] = {{K::Text, nullptr, 437}};
constexpr Target t122[] = {{K::Text, nullptr, 438}};
constexpr Target t123[] = {{K::Text, nullptr, 439}};
constexpr Target t124[] = {{K::Text, nullptr, 438}};
constexpr Target t125[] = {{K::Text, nullptr, 441}};
constexpr Target t126[] = {{K::Text, nullptr, 442}};
// The text quotes the two answers 'Continue' and 'Cancel'. It helps the user only if the
// translated words match the ones shown where the answer is given, so they should be translated
// together with those. The 'Connect' command quoted by t223 calls for the same care.
constexpr Target t127[] = {{K::Text, nullptr, 443}};
constexpr Target t128[] = {{K::Text, nullptr, 444}};
constexpr Target t129[] = {{K::Text, nullptr, 445}};
constexpr Target t130[] = {{K::Text, nullptr, 446}};
constexpr Target t131[] = {{K::Text, nullptr, 447}};
constexpr Target t132[] = {{K::Text, nullptr, 448}};
constexpr Target t133[] = {{K::Text, nullptr, 449}};
constexpr Target t134[] = {{K::Text, nullptr, 450}};
constexpr Target t135[] = {{K::Text, nullptr, 451}};
constexpr Target t136[] = {{K::Text, nullptr, 452}};
constexpr Target t137[] = {{K::Text, nullptr, 453}};
constexpr Target t138[] = {{K::Text, nullptr, 454}};
constexpr Target t139[] = {{K::Text, nullptr, 455}};
constexpr Target t140[] = {{K::Text, nullptr, 456}};
constexpr Target t141[] = {{K::Text, nullptr, 457}};
constexpr Target t142[] = {{K::Text, nullptr, 458}};
// From here to t156 the selection errors combine "scan" or "frame" with DELETE, INSERT, DISPLAY or
// EDIT, for example t143 for a scan and t145 for a frame under DELETE. Each combination is a whole
// sentence with its own key instead of one sentence with inserted words, so a language can choose
// gender and word order for each case. They are not in a regular order, so go by the text when
// editing one.
constexpr Target t143[] = {{K::Text, nullptr, 459}};
constexpr Target t144[] = {{K::Text, nullptr, 460}};
constexpr Target t145[] = {{K::Text, nullptr, 461}};
constexpr Target t146[] = {{K::Text, nullptr, 462}};
// The notice about adjusted scanning limits appears here with key {9, 0, 0, 2, 55} and number 463,
// and word for word again at t154 with key {9, 0, 0, 2, 62} and number 470. Changing the wording
// of one leaves the other as it was.
constexpr Target t147[] = {{K::Text, nullptr, 463}};
constexpr Target t148[] = {{K::Text, nullptr, 464}};
constexpr Target t149[] = {{K::Text, nullptr, 465}};
constexpr Target t150[] = {{K::Text, nullptr, 466}};
constexpr Target t151[] = {{K::Text, nullptr, 467}};
constexpr Target t152[] = {{K::Text, nullptr, 468}};
constexpr Target t153[] = {{K::Text, nullptr, 469}};
constexpr Target t154[] = {{K::Text, nullptr, 470}};
constexpr Target t155[] = {{K::Text, nullptr, 471}};
constexpr Target t156[] = {{K::Text, nullptr, 472}};
constexpr Target t157[] = {{K::Text, nullptr, 473}};
// This is the only message with two conversions, both "%4.2f": first the version of the MDF file,
// then that of the software. Plain printf conversions take their arguments in order, so a
// translation that turns the sentence round would show the two versions swapped. The format gives
// two decimals and a width of at least four, so 9.5 prints as 9.50, and 10.25 prints in full
// because the width is only a minimum.
constexpr Target t158[] = {{K::Format, nullptr, 65}};
// "Scan #%d" and the "Frame #%d" of t160 each take one integer. The '#' stands before the '%' and
// is plain text, so 7 prints as "Scan #7". Written after the '%' it would become a printf flag, so
// the order of the two characters matters.
constexpr Target t159[] = {{K::Format, nullptr, 66}};
constexpr Target t160[] = {{K::Format, nullptr, 67}};
// The "%s" sits between apostrophes in the middle of a sentence, unlike the messages where it is
// the whole first part. The apostrophes belong to the fixed text and mark off the inserted name.
// t170 does the same.
constexpr Target t161[] = {{K::Format, nullptr, 68}};
// Text picks up at 474 after the four Format targets 65 to 68, which makes sixteen Format targets
// passed so far: 328 + 162 - 16 = 474. The key is unaffected and goes from 69 to 70.
constexpr Target t162[] = {{K::Text, nullptr, 474}};
constexpr Target t163[] = {{K::Text, nullptr, 475}};
constexpr Target t164[] = {{K::Text, nullptr, 476}};
constexpr Target t165[] = {{K::Text, nullptr, 477}};
constexpr Target t166[] = {{K::Text, nullptr, 478}};
constexpr Target t167[] = {{K::Text, nullptr, 479}};
constexpr Target t168[] = {{K::Text, nullptr, 480}};
constexpr Target t169[] = {{K::Text, nullptr, 481}};
// This is the seventeenth and last Format target, number 69. Everything from t171 on is Text, so
// from there the number is the index plus 311: t171 has 482 and t265 has 576.
constexpr Target t170[] = {{K::Format, nullptr, 69}};
constexpr Target t171[] = {{K::Text, nullptr, 482}};
constexpr Target t172[] = {{K::Text, nullptr, 483}};
constexpr Target t173[] = {{K::Text, nullptr, 484}};
constexpr Target t174[] = {{K::Text, nullptr, 485}};
constexpr Target t175[] = {{K::Text, nullptr, 486}};
constexpr Target t176[] = {{K::Text, nullptr, 487}};
constexpr Target t177[] = {{K::Text, nullptr, 488}};
constexpr Target t178[] = {{K::Text, nullptr, 489}};
// Some notices exist for a plain radiometer, a Master and a Slave, and the Slave's version stands
// apart from the others in the next block of keys. The reboot notice is t179, t180 and t194.
// Recovery mode is t181, t182 and t196 when activated, and t183, t184 and t197 when disabled. A
// new wording has to be carried to all three places.
constexpr Target t179[] = {{K::Text, nullptr, 490}};
constexpr Target t180[] = {{K::Text, nullptr, 491}};
constexpr Target t181[] = {{K::Text, nullptr, 492}};
constexpr Target t182[] = {{K::Text, nullptr, 493}};
constexpr Target t183[] = {{K::Text, nullptr, 494}};
constexpr Target t184[] = {{K::Text, nullptr, 495}};
constexpr Target t185[] = {{K::Text, nullptr, 496}};
constexpr Target t186[] = {{K::Text, nullptr, 497}};
constexpr Target t187[] = {{K::Text, nullptr, 498}};
constexpr Target t188[] = {{K::Text, nullptr, 499}};
constexpr Target t189[] = {{K::Text, nullptr, 500}};
// t190 and t192 carry the same sentence about the time and date, under keys ending in 98 and 100
// and with numbers 501 and 503. They are separate targets, so both lines of a translation file are
// needed even though they read alike.
constexpr Target t190[] = {{K::Text, nullptr, 501}};
constexpr Target t191[] = {{K::Text, nullptr, 502}};
constexpr Target t192[] = {{K::Text, nullptr, 503}};
// The third block of keys starts here, and the fifth number goes back from 100 to 1. Its keys run
// without gaps up to 73, and the fifth number is the index minus 192, so t193 gives 1 and t265
// gives 73. The target numbers carry on from 503 to 504 as if nothing had changed.
constexpr Target t193[] = {{K::Text, nullptr, 504}};
constexpr Target t194[] = {{K::Text, nullptr, 505}};
constexpr Target t195[] = {{K::Text, nullptr, 506}};
constexpr Target t196[] = {{K::Text, nullptr, 507}};
constexpr Target t197[] = {{K::Text, nullptr, 508}};
constexpr Target t198[] = {{K::Text, nullptr, 509}};
constexpr Target t199[] = {{K::Text, nullptr, 510}};
constexpr Target t200[] = {{K::Text, nullptr, 511}};
constexpr Target t201[] = {{K::Text, nullptr, 512}};
constexpr Target t202[] = {{K::Text, nullptr, 513}};
// In t203 to t219 the "xxx" is literal text and not a conversion, so these seventeen messages are
// Text and show the three letters as they stand. They differ only in the middle extension, from
// LV0 here to OLC in t219. To show the real file name a message would need a "%s", a Format target
// and an argument from the caller.
constexpr Target t203[] = {{K::Text, nullptr, 514}};
constexpr Target t204[] = {{K::Text, nullptr, 515}};
constexpr Target t205[] = {{K::Text, nullptr, 516}};
constexpr Target t206[] = {{K::Text, nullptr, 517}};
constexpr Target t207[] = {{K::Text, nullptr, 518}};
constexpr Target t208[] = {{K::Text, nullptr, 519}};
constexpr Target t209[] = {{K::Text, nullptr, 520}};
constexpr Target t210[] = {{K::Text, nullptr, 521}};
constexpr Target t211[] = {{K::Text, nullptr, 522}};
constexpr Target t212[] = {{K::Text, nullptr, 523}};
constexpr Target t213[] = {{K::Text, nullptr, 524}};
constexpr Target t214[] = {{K::Text, nullptr, 525}};
constexpr Target t215[] = {{K::Text, nullptr, 526}};
constexpr Target t216[] = {{K::Text, nullptr, 527}};
constexpr Target t217[] = {{K::Text, nullptr, 528}};
constexpr Target t218[] = {{K::Text, nullptr, 529}};
constexpr Target t219[] = {{K::Text, nullptr, 530}};
constexpr Target t220[] = {{K::Text, nullptr, 531}};
constexpr Target t221[] = {{K::Text, nullptr, 532}};
constexpr Target t222[] = {{K::Text, nullptr, 533}};
constexpr Target t223[] = {{K::Text, nullptr, 534}};
constexpr Target t224[] = {{K::Text, nullptr, 535}};
constexpr Target t225[] = {{K::Text, nullptr, 536}};
constexpr Target t226[] = {{K::Text, nullptr, 537}};
constexpr Target t227[] = {{K::Text, nullptr, 538}};
// t228 to t231 differ only in the first part, which names the kind of work still running; the
// request to wait and the closing "Background Threads Active" are the same in all four. t236 is
// worded differently in every part, although it also concerns background threads.
constexpr Target t228[] = {{K::Text, nullptr, 539}};
constexpr Target t229[] = {{K::Text, nullptr, 540}};
constexpr Target t230[] = {{K::Text, nullptr, 541}};
constexpr Target t231[] = {{K::Text, nullptr, 542}};
constexpr Target t232[] = {{K::Text, nullptr, 543}};
constexpr Target t233[] = {{K::Text, nullptr, 544}};
constexpr Target t234[] = {{K::Text, nullptr, 545}};
constexpr Target t235[] = {{K::Text, nullptr, 546}};
constexpr Target t236[] = {{K::Text, nullptr, 547}};
constexpr Target t237[] = {{K::Text, nullptr, 548}};
constexpr Target t238[] = {{K::Text, nullptr, 549}};
constexpr Target t239[] = {{K::Text, nullptr, 550}};
constexpr Target t240[] = {{K::Text, nullptr, 551}};
constexpr Target t241[] = {{K::Text, nullptr, 552}};
constexpr Target t242[] = {{K::Text, nullptr, 553}};
constexpr Target t243[] = {{K::Text, nullptr, 554}};
// t244 to t247 report a finished conversion and t248 to t251 a stopped one, but the formats come
// in a different order. Finished runs NetCDF, BUFR, WVL/OLC, ASCII, and stopped runs ASCII,
// netCDF, BUFR, WVL/OLC. So t244 belongs with t249 and t247 with t248, and a fixed step of four
// between the two groups would pair the wrong formats. t243 is the stopped message that names no
// format.
constexpr Target t244[] = {{K::Text, nullptr, 555}};
constexpr Target t245[] = {{K::Text, nullptr, 556}};
constexpr Target t246[] = {{K::Text, nullptr, 557}};
constexpr Target t247[] = {{K::Text, nullptr, 558}};
constexpr Target t248[] = {{K::Text, nullptr, 559}};
constexpr Target t249[] = {{K::Text, nullptr, 560}};
constexpr Target t250[] = {{K::Text, nullptr, 561}};
constexpr Target t251[] = {{K::Text, nullptr, 562}};
constexpr Target t252[] = {{K::Text, nullptr, 563}};
// t253 to t263 are the exception to the three-part form: their text is a single phrase without any
// '|'. Their keys end in 61 to 71. A translated line for them should stay in one piece too,
// because a bar would bring in parts that the English text doesn't have.
constexpr Target t253[] = {{K::Text, nullptr, 564}};
constexpr Target t254[] = {{K::Text, nullptr, 565}};
constexpr Target t255[] = {{K::Text, nullptr, 566}};
constexpr Target t256[] = {{K::Text, nullptr, 567}};
constexpr Target t257[] = {{K::Text, nullptr, 568}};
constexpr Target t258[] = {{K::Text, nullptr, 569}};
constexpr Target t259[] = {{K::Text, nullptr, 570}};
constexpr Target t260[] = {{K::Text, nullptr, 571}};
constexpr Target t261[] = {{K::Text, nullptr, 572}};
constexpr Target t262[] = {{K::Text, nullptr, 573}};
constexpr Target t263[] = {{K::Text, nullptr, 574}};
// The three-part form returns with this row and the next. Here the first bar falls in the middle
// of a sentence, after "also requires", so the translation again needs a sensible break at that
// place.
constexpr Target t264[] = {{K::Text, nullptr, 575}};
// This is the last array, and its key ends in 73. A further message needs both halves, an array
// here and a row at the end of kEntries that names it. An array without a row is simply never
// reached, while a row that names a missing array doesn't compile.
constexpr Target t265[] = {{K::Text, nullptr, 576}};

// Each row gives the five-number key, the English text and the array with its targets. The keys
// rise from row to row, compared number by number from the left, so a new row belongs at the place
// of its key and not just at the end. The compiler takes the length from the list, 266 rows at
// present, so there is no count to keep up. Because the table is constexpr, any pointer stored in
// a row must refer to something with static storage, which is why the target arrays stand at
// namespace scope and not inside a function.
constexpr Entry kEntries[] = {
    {{9, 0, 0, 1, 1}, "Not connected to radiometer!|Operation aborted...|No Connection", t0},
    {{9, 0, 0, 1, 4}, "Internal MW elevation axis timeout!|Timeout period (15 seconds) expired...|No Response", t1},
    {{9, 0, 0, 1, 5}, "IRR Elevation axis timeout!|Timeout period (15 seconds) expired...|No Response", t2},
    {{9, 0, 0, 1, 6}, "Azimuth axis timeout!|Timeout period (30 seconds) expired...|No Response", t3},
    {{9, 0, 0, 1, 7}, "External MW elevation axis timeout!|Timeout period (60 seconds) expired...|No Response", t4},
    {{9, 0, 0, 1, 8}, "Could not establish connection to azimuth controller!|Process aborted.|No Connection", t5},
    {{9, 0, 0, 1, 9}, "Azimuth Controller does not respond!|Check for power and connections.|No Response", t6},
    {{9, 0, 0, 1, 10}, "Azimuth (Host) position timeout!|Waited  30 seconds to reach target position.|Positioning Timeout", t7},
    {{9, 0, 0, 1, 11}, "There is no serial port available for|communication with radiometer!|No Port", t8},
    {{9, 0, 0, 1, 12}, "No data cable found on any port!|Connect data cable to Master radiometer.|No Data Cable", t9},
    {{9, 0, 0, 1, 13}, "Master radiometer not calibrated!| | ", t10},
    {{9, 0, 0, 1, 14}, "Master radiometer calibration file corrupted!| | ", t11},
    {{9, 0, 0, 1, 15}, "Master radiometer does not respond!| |Connection Failure", t12},
    {{9, 0, 0, 1, 16}, "Slave radiometer not calibrated!| | ", t13},
    {{9, 0, 0, 1, 17}, "Slave radiometer calibration file corrupted!| | ", t14},
    {{9, 0, 0, 1, 18}, "Slave radiometer does not respond!| |Connection Failure", t15},
    {{9, 0, 0, 1, 19}, "The calibration file on the radiometer|is corrupted. Process aborted...|Invalid Calibration File", t16},
    {{9, 0, 0, 1, 20}, "No calibration file found on radiometer PC!| |No File", t17},
    {{9, 0, 0, 1, 21}, "Satellite tracking RINEX file not found!|Tracking MDF terminated...|No File", t18},
    {{9, 0, 0, 1, 22}, "Satellite navigation file does not contain|valid entries. Tracking MDF aborted...|No File", t19},
    {{9, 0, 0, 1, 23}, "Master port 'COM%d' defined in 'VT9K.CFG' has no cable attached to it!|Connect cable to Master radiometer!|No Cable Attached", t20},
    {{9, 0, 0, 1, 24}, "Master port 'COM%d' defined in 'VT9K.CFG' is not available on this host!|Select a different port!|Port Not Available", t21},
    {{9, 0, 0, 1, 25}, "Slave port 'COM%d' defined in 'VT9K.CFG' has no cable attached to it!|Connect cable to Slave radiometer!|No Cable Attached", t22},
    {{9, 0, 0, 1, 26}, "Slave port 'COM%d' defined in 'VT9K.CFG' is not available on this host!|Select a different port!|Port Not Available", t23},
    {{9, 0, 0, 1, 27}, "Positioner port 'COM%d' specified in 'VT9K.CFG' is not available on this host|or port is occupied by data interface!|Communication Port", t24},
    {{9, 0, 0, 1, 30}, "Floating point error in 'calc_AbsHum_from_Dpt'!|Don't worry, I will handle it...|Exception Handler", t25},
    {{9, 0, 0, 1, 31}, "New entry added to database.| |Success", t26},
    {{9, 0, 0, 1, 32}, "No entry name defined!|Process aborted.|No Entry Name", t27},
    {{9, 0, 0, 1, 33}, "You can't delete the first entry!|Process aborted.|No Valid Entry Name", t28},
    {{9, 0, 0, 1, 34}, "No valid MDF in MBF list!| |No MDF", t29},
    {{9, 0, 0, 1, 35}, "Not a valid MDF| |No MDF", t30},
    {{9, 0, 0, 1, 36}, "MDF file listed in specified MBF could not be found!|Process aborted.|File Mismatch", t31},
    {{9, 0, 0, 1, 37}, "MDF file could not be found!|Process aborted.|No File", t32},
    {{9, 0, 0, 1, 38}, "Attention:|%s|Version Mismatch", t33},
    {{9, 0, 0, 1, 39}, "The selected file is inconsistent!|File loading aborted.|File Inconsistence", t34},
    {{9, 0, 0, 1, 40}, "The selected file is not a|Temperature Profile Chart!|File Identification", t35},
    {{9, 0, 0, 1, 41}, "Floating point error in 'calc_absolute_humidity'!|Don't worry, I will handle it...|Exception Handler", t36},
    {{9, 0, 0, 1, 42}, "Corresponding TPB file is empty!| |No Samples", t37},
    {{9, 0, 0, 1, 43}, "Composite *.CMP.TPC file|successfully created!|Success", t38},
    {{9, 0, 0, 1, 44}, "No *.TPC file loaded!| |Error", t39},
    {{9, 0, 0, 1, 45}, "%s|not found!|Error", t40},
    {{9, 0, 0, 1, 47}, "The entered password is not correct!|Process aborted...|Invalid Password", t41},
    {{9, 0, 0, 1, 59}, "The selected file is not a |Stability Indices Data File!|File Identification", t42},
    {{9, 0, 0, 1, 60}, "To get information about a certain index,|please click on the index label.|Index Information", t43},
    {{9, 0, 0, 1, 61}, "The selected file is not a|Meteorological Sensor Data File!|File Identification", t44},
    {{9, 0, 0, 1, 62}, "The selected file is not a|Liquid Water Path (LWP) Chart!|File Identification", t45},
    {{9, 0, 0, 1, 63}, "The selected file is not a|Water Vapour Profile Chart!|File Identification", t46},
    {{9, 0, 0, 1, 64}, "This file does not have the correct file ID!|Process aborted...|File ID Incorrect", t47},
    {{9, 0, 0, 1, 65}, "File inconsistency found!|Further samples ignored...|File Inconsistency", t48},
    {{9, 0, 0, 1, 66}, "Too many Hovmoeller samples!|File truncated...|File Too Long", t49},
    {{9, 0, 0, 1, 67}, "Obstacle pattern not compatible with current grid.|No obstacle cells displayed.|Pattern Mismatch", t50},
    {{9, 0, 0, 1, 68}, "You have not selected an IRT file!| |Abort Operation", t51},
    {{9, 0, 0, 1, 69}, "Obstacle Pattern File successfully stored to disk!| |File Storage", t52},
    {{9, 0, 0, 1, 70}, "Obstacle file pattern not compatible|with current grid. Process aborted!|Incompatibility", t53},
    {{9, 0, 0, 1, 71}, "No map list loaded for display!| |No List", t54},
    {{9, 0, 0, 1, 72}, "No maps loaded for display!| |No Map List", t55},
    {{9, 0, 0, 1, 73}, "Data not compatible with 2D-, El- or Az-scans!|Further loading aborted...|Inconsistent Scan", t56},
    {{9, 0, 0, 1, 74}, "Data not compatible with 2D-scan patterns!|Further loading aborted...|Inconsistent Scan", t57},
    {{9, 0, 0, 1, 75}, "Data not compatible with Az-scan patterns!|Further loading aborted...|Inconsistent Scan", t58},
    {{9, 0, 0, 1, 76}, "Data not compatible with El-scan patterns!|Further loading aborted...|Inconsistent Scan", t59},
    {{9, 0, 0, 1, 77}, "You have not selected an IWV retrieval!| |Abort Operation", t60},
    {{9, 0, 0, 1, 78}, "Brightness temperature file does not contain|required frequencies for selected retrieval!|Abort Operation", t61},
    {{9, 0, 0, 1, 79}, "You have not selected an LWP retrieval!| |Abort Operation", t62},
    {{9, 0, 0, 1, 80}, "Floating point error in 'Retrieve_Attenuation'!|Don't worry, I will handle it...|Exception Handler", t63},
    {{9, 0, 0, 1, 81}, "Floating point error in 'Level2Process::Calc_Absolute_Humidity'!|Don't worry, I will handle it...|Exception Handler", t64},
    {{9, 0, 0, 1, 82}, "Floating point error in 'Level2Process::Calc_Relative_Humidity'!|Don't worry, I will handle it...|Exception Handler", t65},
    {{9, 0, 0, 1, 83}, "%s|retrieval file not found in archive! Can't load it.|No Retrieval File", t66},
    {{9, 0, 0, 1, 84}, "There are no files selected for transmission!| |File Selection", t67},
    {{9, 0, 0, 1, 85}, "File(s) successfully copied to radiometer PC!| |Success", t68},
    {{9, 0, 0, 1, 86}, "File(s) successfully copied to host PC!| |Success", t69},
    {{9, 0, 0, 1, 87}, "Copy process terminated by user!| |Termination", t70},
    {{9, 0, 0, 1, 88}, "The specified File is not an|Absolute Calibration History File!|File Identity", t71},
    {{9, 0, 0, 1, 89}, "New Calibration and History File created!| |New Calibration", t72},
    {{9, 0, 0, 1, 90}, "Marked calibration is on last position.|Please select one of the previous positions.|Process Aborted", t73},
    {{9, 0, 0, 1, 91}, "Floating point error in 'Taupunkt'!|Don't worry, I will handle it...|Exception Handler", t74},
    {{9, 0, 0, 1, 92}, "Floating point error in 'Zero(float Tau,...)'!|Don't worry, I will handle it...|Exception Handler", t75},
    {{9, 0, 0, 1, 93}, "%s|not found!|No Information", t76},
    {{9, 0, 0, 1, 94}, "%s|is not a valid *.HPC file!|Incorrect file type", t77},
    {{9, 0, 0, 1, 95}, "%s|contains no samples!|No Information", t78},
    {{9, 0, 0, 1, 96}, "Floating point error in 'set_Mon_altitude_axis'!|Don't worry, I will handle it...|Exception Handler", t79},
    {{9, 0, 0, 1, 97}, "Floating point error in 'set_Comp_altitude_axis'!|Don't worry, I will handle it...|Exception Handler", t80},
    {{9, 0, 0, 1, 98}, "Floating point error in 'set_Mon_Temperature_axis'!|Don't worry, I will handle it...|Exception Handler", t81},
    {{9, 0, 0, 1, 99}, "Floating point error in 'set_Comp_Temperature_axis'!|Don't worry, I will handle it...|Exception Handler", t82},
    {{9, 0, 0, 1, 100}, "Floating point error in 'get_P_from_Y'!|Don't worry, I will handle it...|Exception Handler", t83},
    {{9, 0, 0, 1, 101}, "Floating point error in 'MoveMouse_Skew_T'!|Don't worry, I will handle it...|Exception Handler", t84},
    {{9, 0, 0, 1, 102}, "Floating point error in 'get_T'!|Don't worry, I will handle it...|Exception Handler", t85},
    {{9, 0, 0, 1, 103}, "Floating point error in 'Es_of_T'!|Don't worry, I will handle it...|Exception Handler", t86},
    {{9, 0, 0, 1, 104}, "Floating point error in 'T_of_Es'!|Don't worry, I will handle it...|Exception Handler", t87},
    {{9, 0, 0, 1, 105}, "Floating point error in 'Calculate_Stability_Indices'!|Don't worry, I will handle it...|Exception Handler", t88},
    {{9, 0, 0, 1, 106}, "Floating point error in 'draw_level_TDD'!|Don't worry, I will handle it...|Exception Handler", t89},
    {{9, 0, 0, 1, 107}, "Floating point error in 'draw_Tpp'!|Don't worry, I will handle it...|Exception Handler", t90},
    {{9, 0, 0, 1, 108}, "Floating point error in 'Draw_TDD'!|Don't worry, I will handle it...|Exception Handler", t91},
    {{9, 0, 0, 1, 109}, "The selected file is not an|Oxygen Profile Chart!|File Identification", t92},
    {{9, 0, 0, 2, 1}, "Floating point error in 'TransTBtoAD::calc_absolute_humidity'!|Don't worry, I will handle it...|Exception Handler", t93},
    {{9, 0, 0, 2, 2}, "Floating point error in 'Retrieve_Attenuation'!|Don't worry, I will handle it...|Exception Handler", t94},
    {{9, 0, 0, 2, 3}, "Corresponding TPB file is empty!| |No Samples", t95},
    {{9, 0, 0, 2, 4}, "The selected file is not a|Water Vapour Profile Chart!|File Identification", t96},
    {{9, 0, 0, 2, 5}, "The selected file is not a|Cloud Base Height Data File!|File Identification", t97},
    {{9, 0, 0, 2, 6}, "Current settings have been added to CS.CFG!| | ", t98},
    {{9, 0, 0, 2, 7}, "Concatenated file successfully stored to disk!| |File Storage", t99},
    {{9, 0, 0, 2, 8}, "File type is not supported for concatenation!|File concatenation aborted.|Illegal File Type", t100},
    {{9, 0, 0, 2, 9}, "File types do not match!|Concatenation aborted.|File Type Mismatch", t101},
    {{9, 0, 0, 2, 10}, "You must specify at least two files|for concatenation!|Not Enough Files Selected", t102},
    {{9, 0, 0, 2, 11}, "%s|Concatenation aborted...|File Inconsistency", t103},
    {{9, 0, 0, 2, 12}, "Retrieval File successfully stored!| |Success", t104},
    {{9, 0, 0, 2, 13}, "Not able to construct retrieval filename!|Version Number not specified.|Missing Information", t105},
    {{9, 0, 0, 2, 14}, "Not able to construct retrieval filename!|Customer Code not specified.|Missing Information", t106},
    {{9, 0, 0, 2, 15}, "One or more definition lines missing!|Saving retrieval file aborted.|Missing Information", t107},
    {{9, 0, 0, 2, 16}, "Nothing to save!|Operation aborted.|Operation not usefull", t108},
    {{9, 0, 0, 2, 17}, "Frequency definition line 'FR=...' not consistent!|Saving retrieval file aborted.|Inconsistency", t109},
    {{9, 0, 0, 2, 18}, "Angle definition line 'AG=...' not consistent!|Saving retrieval file aborted.|Inconsistency", t110},
    {{9, 0, 0, 2, 19}, "Altitude definition line 'AL=...' not consistent!|Saving retrieval file aborted.|Inconsistency", t111},
    {{9, 0, 0, 2, 20}, "Number of columns in Sensor Linear Coefficient line 'SL=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t112},
    {{9, 0, 0, 2, 21}, "Number of data lines in Sensor Linear Coefficient line 'SL=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t113},
    {{9, 0, 0, 2, 22}, "Number of columns in Sensor Quadratic Coefficient line 'SQ=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t114},
    {{9, 0, 0, 2, 23}, "Number of data lines in Sensor Quadratic Coefficient line 'SQ=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t115},
    {{9, 0, 0, 2, 24}, "Number of columns in Offset Coefficient line 'OS=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t116},
    {{9, 0, 0, 2, 25}, "Number of data lines in Offset Coefficient line 'OS=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t117},
    {{9, 0, 0, 2, 26}, "Number of columns in Linear BT/OT Coefficient line 'TL=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t118},
    {{9, 0, 0, 2, 27}, "Number of data lines in Linear BT/OT Coefficient line 'TL=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t119},
    {{9, 0, 0, 2, 28}, "Number of columns in Quadratic BT/OT Coefficient line 'TQ=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t120},
    {{9, 0, 0, 2, 29}, "Number of data lines in Quadratic BT/OT Coefficient line 'TQ=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t121},
    {{9, 0, 0, 2, 30}, "Number of columns in NN-Input Matrix Coefficient line 'IM=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t122},
    {{9, 0, 0, 2, 31}, "Number of data lines in NN-Input Matrix Coefficient line 'IM=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t123},
    {{9, 0, 0, 2, 32}, "Number of columns in NN-Input Matrix Coefficient line 'IM=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t124},
    {{9, 0, 0, 2, 33}, "Number of columns in NN-Output Matrix Coefficient line 'OM=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t125},
    {{9, 0, 0, 2, 34}, "Number of data lines in NN-Output Matrix Coefficient line 'OM=...'|not consistent! Saving retrieval file aborted.|Inconsistency", t126},
    {{9, 0, 0, 2, 35}, "Please answer with 'Continue' or 'Cancel' first!| |Terminate Calibration", t127},
    {{9, 0, 0, 2, 36}, "No azimuth positioner installed on this system.|Operation aborted...|No Positioner", t128},
    {{9, 0, 0, 2, 37}, "Radiometer is not connected to host.|Operation aborted...|No Connection", t129},
    {{9, 0, 0, 2, 38}, "The sun's elevation angle is too low|for scanning. Operation aborted...|Sun out of Range", t130},
    {{9, 0, 0, 2, 39}, "New location entry added to archive.| |Location Archive", t131},
    {{9, 0, 0, 2, 40}, "Location entry has been overwritten successfully!| |Location Archive", t132},
    {{9, 0, 0, 2, 41}, "Scan terminated by user!| |Abnormal Exit", t133},
    {{9, 0, 0, 2, 42}, "The selected file is not a|Brightness Temperature Chart!|File Identification", t134},
    {{9, 0, 0, 2, 43}, "The selected file is not a|Humidity Profile Chart!|File Identification", t135},
    {{9, 0, 0, 2, 44}, "The selected file is not a|Boundary Layer Scan BT Chart!|File Identification", t136},
    {{9, 0, 0, 2, 45}, "Floating point error in 'Calc_Cloud_Base_Height'!|Don't worry, I will handle it...|Exception Handler", t137},
    {{9, 0, 0, 2, 46}, "MDF File successfully stored to disk!| |File Storage", t138},
    {{9, 0, 0, 2, 47}, "MDF.ASC File successfully stored to disk!| |File Storage", t139},
    {{9, 0, 0, 2, 48}, "This file is not a Measurement Definition Batch file!| |File Identity", t140},
    {{9, 0, 0, 2, 49}, "Nothing to save!| |No Entries", t141},
    {{9, 0, 0, 2, 50}, "Batch file successfully stored!| |Success", t142},
    {{9, 0, 0, 2, 51}, "No scan selected for DELETE operation!| |Selection Error", t143},
    {{9, 0, 0, 2, 52}, "No scans selected!| |Selection Error", t144},
    {{9, 0, 0, 2, 53}, "No frame selected for DELETE operation!| |Selection Error", t145},
    {{9, 0, 0, 2, 54}, "No frames selected!| |Selection Error", t146},
    {{9, 0, 0, 2, 55}, "Adjusted the scanning limits and angular|increments for 2D-scanning geometry!|Parameter Change", t147},
    {{9, 0, 0, 2, 56}, "No scan selected for INSERT operation!| |Selection Error", t148},
    {{9, 0, 0, 2, 57}, "No start scan selected!| |Selection Error", t149},
    {{9, 0, 0, 2, 58}, "No stop scan selected!| |Selection Error", t150},
    {{9, 0, 0, 2, 59}, "No scan selected for DISPLAY operation!| |Selection Error", t151},
    {{9, 0, 0, 2, 60}, "No frame selected for DISPLAY operation!| |Selection Error", t152},
    {{9, 0, 0, 2, 61}, "No scan selected for EDIT operation| |Selection Error", t153},
    {{9, 0, 0, 2, 62}, "Adjusted the scanning limits and angular|increments for 2D-scanning geometry!|Parameter Change", t154},
    {{9, 0, 0, 2, 63}, "No frame selected for EDIT operation!| |Selection Error", t155},
    {{9, 0, 0, 2, 64}, "No frame selected for INSERT operation!| |Selection Error", t156},
    {{9, 0, 0, 2, 65}, "Select IWV, LWP and ATN products first!| |Product Activation", t157},
    {{9, 0, 0, 2, 66}, "MDF file (version %4.2f) not compatible with current software version %4.2f!|Please re-define MDF file with new version.|Version Conflict", t158},
    {{9, 0, 0, 2, 67}, "Scan #%d has been successfully overwritten|with new specified parameters!|Edit Operation", t159},
    {{9, 0, 0, 2, 68}, "Frame #%d has been successfully overwritten|with new start/stop scans!|Edit Operation", t160},
    {{9, 0, 0, 2, 69}, "File '%s' is not a|Measurement Definition File (MDF)!|File Identity", t161},
    {{9, 0, 0, 2, 70}, "The selected file is not an|Integrated Water Vapour (IWV) Chart!|File Identification", t162},
    {{9, 0, 0, 2, 71}, "The selected file is not an|Infrared Radiometer Data File!|File Identification", t163},
    {{9, 0, 0, 2, 72}, "Corresponding TPC file is empty!| |No Samples", t164},
    {{9, 0, 0, 2, 73}, "Cloud Base Height *.CBH file|successfully created!|Success", t165},
    {{9, 0, 0, 2, 74}, "No *.IRT file loaded!| |Error", t166},
    {{9, 0, 0, 2, 75}, "The selected file is not a|Liquid Water Profile Chart!|File Identification", t167},
    {{9, 0, 0, 2, 76}, "Frequency band 1 was not activated|in the MDF!|Frequency Band Disabled", t168},
    {{9, 0, 0, 2, 77}, "Frequency band 2 was not activated|in the MDF!|Frequency Band Disabled", t169},
    {{9, 0, 0, 2, 78}, "The file '%s' is not a valid|calibration data file!|File Format", t170},
    {{9, 0, 0, 2, 79}, "Specified Date and Time is|out of range. Please check...|Out of Range", t171},
    {{9, 0, 0, 2, 80}, "Specified File is not a Sensor Calibration File!| |File Identity", t172},
    {{9, 0, 0, 2, 81}, "Sensor reading is zero!| |Sensor Defect", t173},
    {{9, 0, 0, 2, 82}, "P1 and P2 are identical. This is not allowed!| |Calibration Conflict", t174},
    {{9, 0, 0, 2, 83}, "T1 and T2 are identical. This is not allowed!| |Calibration Conflict", t175},
    {{9, 0, 0, 2, 84}, "H1 and H2 are identical. This is not allowed!| |Calibration Conflict", t176},
    {{9, 0, 0, 2, 85}, "No samples to save!| |Saving File...", t177},
    {{9, 0, 0, 2, 86}, "File does not exist or is not a detector voltage file!| |Reading File...", t178},
    {{9, 0, 0, 2, 87}, "Radiometer PC is rebooted and connection terminated.|Wait a minute until reconnecting...|Rebooting Radiometer", t179},
    {{9, 0, 0, 2, 88}, "Master Radiometer PC is rebooted and connection terminated.|Wait a minute until reconnecting...|Rebooting Radiometer", t180},
    {{9, 0, 0, 2, 89}, "Power failure RECOVERY mode activated on radiometer!| |Power Failure Recovery", t181},
    {{9, 0, 0, 2, 90}, "Power failure RECOVERY mode activated on Master radiometer!| |Power Failure Recovery", t182},
    {{9, 0, 0, 2, 91}, "Power failure RECOVERY mode disabled on radiometer!| |Power Failure Recovery", t183},
    {{9, 0, 0, 2, 92}, "Power failure RECOVERY mode disabled on Master radiometer!| |Power Failure Recovery", t184},
    {{9, 0, 0, 2, 93}, "All MDFs removed from radiometer!| |Remove MDFs", t185},
    {{9, 0, 0, 2, 94}, "MDF File Logging activated on Master radiometer!| |File Logging", t186},
    {{9, 0, 0, 2, 95}, "MDF File Logging activated on Slave radiometer!| |File Logging", t187},
    {{9, 0, 0, 2, 96}, "MDF File Logging disabled on Master radiometer!| |File Logging", t188},
    {{9, 0, 0, 2, 97}, "MDF File Logging disabled on Slave radiometer!| |File Logging", t189},
    {{9, 0, 0, 2, 98}, "Radiometer time/date set to specified values!| |Time Adjustment", t190},
    {{9, 0, 0, 2, 99}, "No GPS clock installed on radiometer!|Operation aborted...|No GPS Clock", t191},
    {{9, 0, 0, 2, 100}, "Radiometer time/date set to specified values!| |Time Adjustment", t192},
    {{9, 0, 0, 3, 1}, "No GPS clock installed on Slave radiometer!|Operation aborted...|No GPS Clock", t193},
    {{9, 0, 0, 3, 2}, "Slave radiometer PC is rebooted and connection terminated.|Wait a minute until reconnecting...|Rebooting Radiometer", t194},
    {{9, 0, 0, 3, 3}, "All MDFs removed from Slave radiometer!| |Remove MDFs", t195},
    {{9, 0, 0, 3, 4}, "Power failure RECOVERY mode activated on Slave radiometer!| |Power Failure Recovery", t196},
    {{9, 0, 0, 3, 5}, "Power failure RECOVERY mode disabled on Slave radiometer!| |Power Failure Recovery", t197},
    {{9, 0, 0, 3, 6}, "Sensor calibration file successfully|updated on radiometer PC.|Calibration Update", t198},
    {{9, 0, 0, 3, 7}, "Radiometer configuration file successfully|updated on radiometer PC.|Configuration Update", t199},
    {{9, 0, 0, 3, 8}, "Radiometer shift file successfully|updated on radiometer PC.|Configuration Update", t200},
    {{9, 0, 0, 3, 9}, "The selected file is not a|Filter Adjustment File!|File Identification", t201},
    {{9, 0, 0, 3, 10}, "Filter Adjustment File successfully stored to disk!| |File Storage", t202},
    {{9, 0, 0, 3, 11}, "xxx.LV0.NC successfully stored to disk!| |Save netCDF File", t203},
    {{9, 0, 0, 3, 12}, "xxx.STA.NC successfully stored to disk!| |Save netCDF File", t204},
    {{9, 0, 0, 3, 13}, "xxx.HKD.NC successfully stored to disk!| |Save netCDF File", t205},
    {{9, 0, 0, 3, 14}, "xxx.MET.NC successfully stored to disk!| |Save netCDF File", t206},
    {{9, 0, 0, 3, 15}, "xxx.BLB.NC successfully stored to disk!| |Save netCDF File", t207},
    {{9, 0, 0, 3, 16}, "xxx.TPC.NC successfully stored to disk!| |Save netCDF File", t208},
    {{9, 0, 0, 3, 17}, "xxx.TPB.NC successfully stored to disk!| |Save netCDF File", t209},
    {{9, 0, 0, 3, 18}, "xxx.HPC.NC successfully stored to disk!| |Save netCDF File", t210},
    {{9, 0, 0, 3, 19}, "xxx.LPR.NC successfully stored to disk!| |Save netCDF File", t211},
    {{9, 0, 0, 3, 20}, "xxx.ATN.NC successfully stored to disk!| |Save netCDF File", t212},
    {{9, 0, 0, 3, 21}, "xxx.BRT.NC successfully stored to disk!| |Save netCDF File", t213},
    {{9, 0, 0, 3, 22}, "xxx.IWV.NC successfully stored to disk!| |Save netCDF File", t214},
    {{9, 0, 0, 3, 23}, "xxx.LWP.NC successfully stored to disk!| |Save netCDF File", t215},
    {{9, 0, 0, 3, 24}, "xxx.IRR.NC successfully stored to disk!| |Save netCDF File", t216},
    {{9, 0, 0, 3, 25}, "xxx.CBH.NC successfully stored to disk!| |Save netCDF File", t217},
    {{9, 0, 0, 3, 26}, "xxx.WVL.NC successfully stored to disk!| |Save netCDF File", t218},
    {{9, 0, 0, 3, 27}, "xxx.OLC.NC successfully stored to disk!| |Save netCDF File", t219},
    {{9, 0, 0, 3, 28}, "BUFR file successfully stored to disk!| |Save BUFR File", t220},
    {{9, 0, 0, 3, 29}, "The selected file has only one sample.|File loading aborted.|File Too Small", t221},
    {{9, 0, 0, 3, 30}, "The selected file is not a|Housekeeping Data File!|File Identification", t222},
    {{9, 0, 0, 3, 31}, "Communication with radiometer(s) has not been initialized.|Use 'Connect'-command first!|Communication Link", t223},
    {{9, 0, 0, 3, 32}, "Measurement finished!| | ", t224},
    {{9, 0, 0, 3, 33}, "Measurement terminated!| | ", t225},
    {{9, 0, 0, 3, 34}, "Floating point error in 'Form1::calc_absolute_humidity'!|Don't worry, I will handle it...|Exception Handler", t226},
    {{9, 0, 0, 3, 35}, "Floating point error in 'Form1::calc_relative_humidity'!|Don't worry, I will handle it...|Exception Handler", t227},
    {{9, 0, 0, 3, 36}, "Conversion/Concat threads are still running.|Please wait to exit until jobs are finished.|Background Threads Active", t228},
    {{9, 0, 0, 3, 37}, "Data Transfer thread is still running.|Please wait to exit until jobs are finished.|Background Threads Active", t229},
    {{9, 0, 0, 3, 38}, "File list conversion thread is still running.|Please wait to exit until jobs are finished.|Background Threads Active", t230},
    {{9, 0, 0, 3, 39}, "Auto conversion (LV1-->LV2) thread is still running.|Please wait to exit until jobs are finished.|Background Threads Active", t231},
    {{9, 0, 0, 3, 40}, "Please terminate AutoViewer before leaving!| |AutoViewer Still Running", t232},
    {{9, 0, 0, 3, 41}, "Could not find any calibration history|file CAL*.LOG!|No Calibration Record", t233},
    {{9, 0, 0, 3, 42}, "Configuration file VT9K.CFG successfully updated!| |Save Configuration", t234},
    {{9, 0, 0, 3, 43}, "Remaining radiometer PC flash memory is close to its limit|Please purge measurement files from radiometer PC!|ALERT", t235},
    {{9, 0, 0, 3, 44}, "Background file list threads are currently running!|Wait until finished or terminated.|Background Threads", t236},
    {{9, 0, 0, 3, 45}, "To get information about a certain Index,|double click on the respective index dispay panel.|Stability Index Info", t237},
    {{9, 0, 0, 3, 46}, "Help file not found.| |Help", t238},
    {{9, 0, 0, 3, 47}, "Sorry, the translation file for this|language is currently not installed!|Abort Operation", t239},
    {{9, 0, 0, 3, 48}, "WS.CPW successfully overwritten|with new settings.|Success", t240},
    {{9, 0, 0, 3, 49}, "Please enter a client password first!| |No Entry", t241},
    {{9, 0, 0, 3, 50}, "Please enter an instrument ID first!| |No Entry", t242},
    {{9, 0, 0, 3, 51}, "File conversion terminated by user.| |Terminate Conversion", t243},
    {{9, 0, 0, 3, 52}, "All selected files converted to NetCDF format.| |Type Conversion", t244},
    {{9, 0, 0, 3, 53}, "All selected files converted to BUFR format.| |Type Conversion", t245},
    {{9, 0, 0, 3, 54}, "All selected files converted to WVL/OLC format.| |Type Conversion", t246},
    {{9, 0, 0, 3, 55}, "All selected files converted to ASCII format.| |Type Conversion", t247},
    {{9, 0, 0, 3, 56}, "ASCII file conversion terminated by user.| |Terminate Conversion", t248},
    {{9, 0, 0, 3, 57}, "netCDF file conversion terminated by user.| |Terminate Conversion", t249},
    {{9, 0, 0, 3, 58}, "BUFR file conversion terminated by user.| |Terminate Conversion", t250},
    {{9, 0, 0, 3, 59}, "WVL/OLC file conversion terminated by user.| |Terminate Conversion", t251},
    {{9, 0, 0, 3, 60}, "VT9K.CFG configuration file not compatible with|current software version. Using defaults!|VT9K.CFG File Version Mismatch", t252},
    {{9, 0, 0, 3, 61}, "See 'FileAccessErrors.LOG' file!", t253},
    {{9, 0, 0, 3, 62}, "Master azimuth drive timeout!", t254},
    {{9, 0, 0, 3, 63}, "Slave azimuth drive timeout!", t255},
    {{9, 0, 0, 3, 64}, "Master main controller not responding!", t256},
    {{9, 0, 0, 3, 65}, "Master elevation stepper not responding!", t257},
    {{9, 0, 0, 3, 66}, "Slave main controller not responding!", t258},
    {{9, 0, 0, 3, 67}, "Slave elevation stepper not responding!", t259},
    {{9, 0, 0, 3, 68}, "Master Software Sub-Version Mismatch!", t260},
    {{9, 0, 0, 3, 69}, "Master Software Version Mismatch!", t261},
    {{9, 0, 0, 3, 70}, "Slave Software Sub-Version Mismatch!", t262},
    {{9, 0, 0, 3, 71}, "Slave Software Version Mismatch!", t263},
    {{9, 0, 0, 3, 72}, "Sorry, the selected retrieval also requires|surface sensor data. Operation aborted... |Terminate Operation", t264},
    {{9, 0, 0, 3, 73}, "Customer code successfully|updated on radiometer PC.|Configuration Update", t265},
};

}  // namespace

// This is the only name defined outside the unnamed namespace, and so the way to the table from
// other source files. A const variable at namespace scope is private to its file unless an earlier
// declaration makes it extern, so the include above matters for linking as well as for the types.
// The span owns nothing: it holds the address of kEntries and the length taken from the array's
// type, so added rows are covered without a change here. Both are constants, so it is ready before
// any constructor of a global object runs.
const std::span<const Entry> Section_9_Entries{kEntries};

}  // namespace language
