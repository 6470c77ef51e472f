-- SAMPLE DATA, NOT FROM REGULATIONS.
-- A few made-up rows of the two lighting norm dictionaries, so that a new database shows the
-- room-type trees of both lighting methods (headings without values, types with values).
-- Replace them with the real norm tables before relying on results.

-- Before 2004-11-09: illuminance [lx] and glare class.
INSERT INTO DNDSOsw (ID, NazwaPom, DopNatz, KlasaOlsn, IdRodz, Poziom) VALUES (1, 'Pomieszczenia biurowe', 0, 0, 0, 0);
INSERT INTO DNDSOsw (ID, NazwaPom, DopNatz, KlasaOlsn, IdRodz, Poziom) VALUES (2, 'Hale produkcyjne', 0, 0, 0, 0);
INSERT INTO DNDSOsw (ID, NazwaPom, DopNatz, KlasaOlsn, IdRodz, Poziom) VALUES (11, 'Biura - prace ogólne', 500, 1, 1, 1);
INSERT INTO DNDSOsw (ID, NazwaPom, DopNatz, KlasaOlsn, IdRodz, Poziom) VALUES (12, 'Archiwa', 200, 2, 1, 1);
INSERT INTO DNDSOsw (ID, NazwaPom, DopNatz, KlasaOlsn, IdRodz, Poziom) VALUES (21, 'Montaż zgrubny', 300, 3, 2, 1);
INSERT INTO DNDSOsw (ID, NazwaPom, DopNatz, KlasaOlsn, IdRodz, Poziom) VALUES (22, 'Montaż precyzyjny', 750, 2, 2, 1);

-- From 2004-11-09: maintained illuminance [lx] and smallest Ra.
INSERT INTO DNDSOsw1 (ID, NazwaPom, IdRodz, Poziom, DopNatz, WskOdBarw) VALUES (1, 'Biura', 0, 0, 0, 0);
INSERT INTO DNDSOsw1 (ID, NazwaPom, IdRodz, Poziom, DopNatz, WskOdBarw) VALUES (2, 'Strefy komunikacyjne', 0, 0, 0, 0);
INSERT INTO DNDSOsw1 (ID, NazwaPom, IdRodz, Poziom, DopNatz, WskOdBarw) VALUES (11, 'Pisanie, czytanie, przetwarzanie danych', 1, 1, 500, 80);
INSERT INTO DNDSOsw1 (ID, NazwaPom, IdRodz, Poziom, DopNatz, WskOdBarw) VALUES (12, 'Archiwa', 1, 1, 200, 80);
INSERT INTO DNDSOsw1 (ID, NazwaPom, IdRodz, Poziom, DopNatz, WskOdBarw) VALUES (13, 'Rysunek techniczny', 1, 1, 750, 80);
INSERT INTO DNDSOsw1 (ID, NazwaPom, IdRodz, Poziom, DopNatz, WskOdBarw) VALUES (21, 'Korytarze', 2, 1, 100, 40);
INSERT INTO DNDSOsw1 (ID, NazwaPom, IdRodz, Poziom, DopNatz, WskOdBarw) VALUES (3, 'Hale produkcyjne', 0, 0, 0, 0);
INSERT INTO DNDSOsw1 (ID, NazwaPom, IdRodz, Poziom, DopNatz, WskOdBarw) VALUES (31, 'Obróbka i montaż zgrubny', 3, 1, 300, 60);
