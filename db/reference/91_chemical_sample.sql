-- SAMPLE DATA, NOT FROM REGULATIONS.
-- A few made-up rows of the chemical hazard dictionaries and two more agents, so that a new
-- database shows every path of the chemical assessment: a carcinogen absorbed through the skin
-- (R phrases before 2017-11-01, H statements from then on) and an agent without limit values,
-- assessed by its hazard category. Replace them with the real data before relying on results.

INSERT INTO DCzynn VALUES (150, 'Benzen', '150', 'TCzynnikChem', 10, 'PChem', 0, '');
INSERT INTO DCzynn VALUES (1500, 'Rozcieńczalnik do farb (przykład)', '1500', 'TCzynnikChem', 10, 'PChem', 0, '');

INSERT INTO DNDSCHEM VALUES (1003, 150, 1.6, -1, -1, 9, '[ 71-43-2 ]', '1999-12-31', '2100-01-01', 'R45#R46#R11#', '', 1, 80, 'H225,H350,H340', 81936);
INSERT INTO DNDSCHEM VALUES (1004, 1500, -1, -1, -1, 256, '', '1999-12-31', '2100-01-01', 'R10#R20#', 'C', 1, 150, 'H226,H332', 2064);

INSERT INTO DSynChem (IDCzChem, NazwaSynonim) VALUES (150, 'Benzol');
INSERT INTO DSynChem (IDCzChem, NazwaSynonim) VALUES (343, 'Glikol etylenowy');

INSERT INTO DChemZwrotyH (Id, ZwrotH, NazwaZwrotH, KatZagr) VALUES (1, 'H225', 'Wysoce łatwopalna ciecz i pary.', 'A');
INSERT INTO DChemZwrotyH (Id, ZwrotH, NazwaZwrotH, KatZagr) VALUES (2, 'H226', 'Łatwopalna ciecz i pary.', 'A');
INSERT INTO DChemZwrotyH (Id, ZwrotH, NazwaZwrotH, KatZagr) VALUES (3, 'H302', 'Działa szkodliwie po połknięciu.', 'B');
INSERT INTO DChemZwrotyH (Id, ZwrotH, NazwaZwrotH, KatZagr) VALUES (4, 'H332', 'Działa szkodliwie w następstwie wdychania.', 'B');
INSERT INTO DChemZwrotyH (Id, ZwrotH, NazwaZwrotH, KatZagr) VALUES (5, 'H340', 'Może powodować wady genetyczne.', 'E');
INSERT INTO DChemZwrotyH (Id, ZwrotH, NazwaZwrotH, KatZagr) VALUES (6, 'H350', 'Może powodować raka.', 'E');

INSERT INTO DChemKatZagr (Id, NrZwrotR, NazwaZwrotR, KatZagr, HCA) VALUES (1, 'R10', 'Produkt łatwopalny', 'A', 1);
INSERT INTO DChemKatZagr (Id, NrZwrotR, NazwaZwrotR, KatZagr, HCA) VALUES (2, 'R11', 'Produkt wysoce łatwopalny', 'A', 1);
INSERT INTO DChemKatZagr (Id, NrZwrotR, NazwaZwrotR, KatZagr, HCA) VALUES (3, 'R20', 'Działa szkodliwie przez drogi oddechowe', 'B', 0);
INSERT INTO DChemKatZagr (Id, NrZwrotR, NazwaZwrotR, KatZagr, HCA) VALUES (4, 'R45', 'Może powodować raka', 'E', 0);
INSERT INTO DChemKatZagr (Id, NrZwrotR, NazwaZwrotR, KatZagr, HCA) VALUES (5, 'R46', 'Może powodować dziedziczne wady genetyczne', 'E', 0);

-- Groups: flammable (0x10), acute toxicity (0x800), mutagenic 1A/1B (0x4000), carcinogenic
-- 1A/1B (0x10000).
INSERT INTO DCHEMGRUPYH (ID, TYP, TYP2) VALUES (1, 0, 16);
INSERT INTO DCHEMGRUPYH (ID, TYP, TYP2) VALUES (2, 0, 2048);
INSERT INTO DCHEMGRUPYH (ID, TYP, TYP2) VALUES (3, 0, 16384);
INSERT INTO DCHEMGRUPYH (ID, TYP, TYP2) VALUES (4, 0, 65536);
INSERT INTO DCHEMPOWGRUPYZWROTYH (IDGRUPYH, IDZWROTYH) VALUES (1, 1);
INSERT INTO DCHEMPOWGRUPYZWROTYH (IDGRUPYH, IDZWROTYH) VALUES (1, 2);
INSERT INTO DCHEMPOWGRUPYZWROTYH (IDGRUPYH, IDZWROTYH) VALUES (2, 3);
INSERT INTO DCHEMPOWGRUPYZWROTYH (IDGRUPYH, IDZWROTYH) VALUES (2, 4);
INSERT INTO DCHEMPOWGRUPYZWROTYH (IDGRUPYH, IDZWROTYH) VALUES (3, 5);
INSERT INTO DCHEMPOWGRUPYZWROTYH (IDGRUPYH, IDZWROTYH) VALUES (4, 6);
