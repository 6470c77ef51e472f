-- SAMPLE DATA, NOT FROM REGULATIONS.
-- A small made-up tree of control questions of the fire and explosion hazard of chemical agents
-- (OHCASPYT) with rules for a few H statements (OHCAsPytH, from 2018-01-01) and R phrases
-- (OHCAsPytR, before), so that a new database shows every path of the checklist card: group
-- entries, questions classified by their own values and questions whose answer the rules
-- classify (a negative value). The real rows come with the shared database; replace these
-- before relying on results.

-- Id, IdRodz, NrPoz, Tresc, Tak, Nie
INSERT INTO OHCASPYT VALUES (1, 0, 0, 'Substancje i mieszaniny łatwopalne (przykład)', 0, 0);
INSERT INTO OHCASPYT VALUES (2, 1, 1, 'Czy ilość substancji łatwopalnych na stanowisku ograniczono do niezbędnego minimum?', 1, -1);
INSERT INTO OHCASPYT VALUES (3, 1, 1, 'Czy pojemniki z substancjami łatwopalnymi są szczelnie zamknięte i oznakowane?', 1, 6);
INSERT INTO OHCASPYT VALUES (4, 0, 0, 'Źródła zapłonu (przykład)', 0, 0);
INSERT INTO OHCASPYT VALUES (5, 4, 1, 'Czy w strefach zagrożonych wybuchem stosuje się urządzenia w wykonaniu przeciwwybuchowym?', 1, -1);
INSERT INTO OHCASPYT VALUES (6, 4, 1, 'Czy obowiązuje zakaz palenia tytoniu i używania otwartego ognia?', 1, 2);
INSERT INTO OHCASPYT VALUES (7, 0, 0, 'Wentylacja (przykład)', 0, 0);
INSERT INTO OHCASPYT VALUES (8, 7, 1, 'Czy wentylacja usuwa pary i gazy łatwopalne z miejsc ich wydzielania?', 1, -1);

-- IdPyt, OHR10, OHR6, OHR2
INSERT INTO OHCAsPytH VALUES (2, 'H224|H225|', 'H226|', 'H228|');
INSERT INTO OHCAsPytH VALUES (5, 'H225|', 'H226|', 'H228|');
INSERT INTO OHCAsPytH VALUES (8, '', 'H225|H226|', 'H228|');
INSERT INTO OHCAsPytR VALUES (2, 'R12|', 'R11|', 'R10|');
INSERT INTO OHCAsPytR VALUES (5, 'R12|', 'R11|', 'R10|');
INSERT INTO OHCAsPytR VALUES (8, '', 'R10|R11|', 'R12|');
